#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A line copied from a terminal, an editor, a table cell or a web page brings
# its line break, tab or no-break spaces along: whichever way the address
# comes in (pasted into the input box, Alt+A, the hotkey, the command line,
# the watcher), they are trimmed and never reach the markup. An address that
# a mail program broke into two lines is no address: nothing is linked, and
# it does not go to the history.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
nbsp=$'\xc2\xa0'
umbrochen=$'www.umbro\nchen.example'
anders_als() { _e2e_clip_read && [ "$E2E_CLIP" != "$1" ]; }

e2e_start_app
# From a terminal, pasted into the input box.
e2e_clip_set $'www.zeile.example\n'
e2e_key ctrl+v
e2e_wait_clip "$(e2e_markup http://www.zeile.example)"
# A table cell: a tab before, CR LF behind.
e2e_clip_set $'\twww.tabelle.example\r\n'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.tabelle.example)"
# From a web page, between no-break spaces, with the hotkey in another window.
e2e_other_window
e2e_clip_set "${nbsp}www.webseite.example${nbsp}"
e2e_key alt+F8
e2e_wait_clip "$(e2e_markup http://www.webseite.example)"
e2e_clip_set $'www.befehl.example\r\n'
timeout 20 "$(e2e_bin)" --convert-clipboard </dev/null >"$E2E_TMP/befehl.log" 2>&1
e2e_wait_clip "$(e2e_markup http://www.befehl.example)"
# Broken by a mail program: nothing to link, nothing for the history. The
# keys after the hotkey are taken after it (a button's Alt+A clicks a moment
# later): once the address typed then is converted, the broken one has been
# judged.
e2e_activate
e2e_clip_set "$umbrochen"
e2e_key alt+F8 ctrl+a
e2e_type www.getippt.example
e2e_wait_clip "$(e2e_markup http://www.getippt.example)"
e2e_stop_app
e2e_assert_setting history0 www.befehl.example
e2e_assert_setting history1 www.webseite.example
e2e_assert_setting history2 www.tabelle.example
e2e_assert_setting history3 ''

# The watcher: the same, for every copy anywhere.
e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
e2e_clip_put $'www.beobachtet.example\r\n'
e2e_wait_clip "$(e2e_markup http://www.beobachtet.example)"
# Keys typed once the broken text has been copied are taken after the
# watcher has judged it.
e2e_clip_put "$umbrochen"
e2e_wait_for anders_als "$(e2e_markup http://www.beobachtet.example)"
e2e_key ctrl+a
e2e_type www.getippt.example
e2e_wait_clip "$(e2e_markup http://www.getippt.example)"
e2e_clip_put $'\twww.weiter.example'
e2e_wait_clip "$(e2e_markup http://www.weiter.example)"
e2e_stop_app
e2e_assert_setting history0 www.weiter.example
e2e_assert_setting history1 www.beobachtet.example
e2e_assert_setting history2 ''

e2e_pass
