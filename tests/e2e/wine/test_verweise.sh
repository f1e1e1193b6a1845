#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The links of the options dialog in the Windows build under Wine: a click
# opens the address with the shell's "open", which hands a web address to
# the browser and a mail address to the mail program (Wine's, each a script
# of the test here that notes what it got); the dialog stays open and
# unchanged.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$E2E_TMP/geoeffnet" >"$E2E_TMP/oeffnen"
chmod +x "$E2E_TMP/oeffnen"
for art in Browsers Mailers; do
    _e2e_wine reg add 'HKCU\Software\Wine\WineBrowser' /v "$art" /d "$E2E_TMP/oeffnen" /f \
        >/dev/null 2>&1
done
geoeffnet() { grep -qF -- "$1" "$E2E_TMP/geoeffnet" 2>/dev/null; }

e2e_start_app
e2e_open_options
e2e_options_click Label4
e2e_wait_for geoeffnet 'http://www.tarvo.example.org/computer/programme/'
e2e_options_click Label2
e2e_wait_for geoeffnet 'mailto:'
e2e_assert_eq "$(grep -c . "$E2E_TMP/geoeffnet")" 2 "addresses opened"
e2e_assert_eq "$(e2e_options_closed && echo zu || echo offen)" offen "the options dialog"
e2e_key Escape
e2e_wait_for e2e_options_closed
e2e_stop_app

e2e_pass
