#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A clipboard manager takes every new clipboard content back as plain text,
# without the program's marker format. The watching program must still know
# its own output and never take it as new input: with link recognition off,
# markup would otherwise grow into nested markup without end.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
link() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }

QT_QPA_PLATFORM=xcb "$E2E_ABLAGEVERWALTER" </dev/null >"$E2E_TMP/verwalter.txt" 2>"$E2E_TMP/verwalter.log" &
e2e_track_pid $!
e2e_wait_for grep -q bereit "$E2E_TMP/verwalter.log"

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr iLinkerkennung=Falsch
e2e_start_app
# Every key publishes markup, which the manager takes back at once.
e2e_type 'hallo'
e2e_wait_for grep -qxF "$(link hallo)" "$E2E_TMP/verwalter.txt"
# Another program's copy is converted once; the manager takes back the copy
# and then the markup, which stays as it is.
e2e_clip_put 'welt'
e2e_wait_for grep -qxF "$(link welt)" "$E2E_TMP/verwalter.txt"
e2e_wait_clip "$(link welt)"
e2e_stop_app
e2e_assert_eq "$(grep -c 'href="<a' "$E2E_TMP/verwalter.txt")" 0 "nested markup the manager saw"
e2e_assert_setting history0 welt
e2e_assert_setting history1 ''

e2e_pass
