#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An address an X program copied reaches the Windows build under Wine through
# "&Aus Zwischenablage" and through the hotkey Alt+F8 (RegisterHotKey under
# the global atom), pressed in the program and in another Windows program.
# Pressed while an X program has the focus, Wine delivers nothing: its
# hotkeys are the keys its own windows receive, not an X grab. A combination
# another Windows program holds is refused with the Linux build's diagnostic
# and leaves the program working.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
markup() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }

e2e_start_app
e2e_clip_set 'www.example.org'
e2e_key alt+a
e2e_wait_clip "$(markup http://www.example.org)"
e2e_clip_set 'www.example.net'
e2e_key alt+F8
e2e_wait_clip "$(markup http://www.example.net)"

# Another Windows program in front: Wine's Notepad.
e2e_wine_notepad_in_front
e2e_clip_set 'www.example.com'
e2e_key alt+F8
e2e_wait_clip "$(markup http://www.example.com)"

# An X program in front. What Wine does with it is recorded, not required of
# the program: a second later the address is still there. (A real Windows
# desktop has no such windows.)
e2e_other_window
e2e_clip_set 'www.example.info'
e2e_key alt+F8
sleep 1
e2e_assert_eq "$(e2e_clip_get)" 'www.example.info' "clipboard after Alt+F8 in an X window"
e2e_stop_app

# Another Windows program holds Alt+F8 first.
_e2e_wine "$E2E_HOTKEYBELEGER" </dev/null >"$E2E_TMP/beleger.out" 2>&1 &
e2e_track_pid $!
e2e_wait_for grep -q bereit "$E2E_TMP/beleger.out"
e2e_start_app
e2e_wait_for grep -q 'hotkey 119 with modifiers 1 is held by another program' "$E2E_TMP/app.log"
e2e_clip_set 'www.example.de'
e2e_key alt+a
e2e_wait_clip "$(markup http://www.example.de)"
e2e_stop_app
e2e_assert_setting history0 www.example.de

e2e_pass
