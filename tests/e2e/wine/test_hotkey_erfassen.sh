#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hotkey captured in the options dialog of the Windows build under Wine,
# on a German keyboard: the key event's native key is the virtual-key code,
# which is stored as it is and registered with RegisterHotKey when the dialog
# closes; the new combination converts the clipboard from another Windows
# program, and the old one is free for other programs. The code of ö is the keyboard layout's: on a
# German Windows VK_OEM_3 (192), under Wine 8 on a German X layout VK_OEM_4
# (219), where the way through Qt's key, which the program takes only for a
# key event without a native key, would have given 192.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
_e2e_need setxkbmap
setxkbmap -display "$DISPLAY" de
markup() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }

e2e_start_app
e2e_open_options
e2e_options_click Command6          # "Neuen Hotkey erfassen"
# The main key is released first, with Ctrl and Alt still held.
xdotool keydown ctrl+alt+odiaeresis
xdotool keyup odiaeresis
xdotool keyup alt+ctrl
e2e_key alt+o
e2e_wait_for e2e_options_closed

# Another Windows program in front: Wine's Notepad.
e2e_wine_notepad_in_front
e2e_clip_set 'www.example.org'
xdotool key ctrl+alt+odiaeresis
e2e_wait_clip "$(markup http://www.example.org)"
# Alt+F8 is another program's to take now.
_e2e_wine "$E2E_HOTKEYBELEGER" </dev/null >"$E2E_TMP/beleger.out" 2>&1 &
e2e_track_pid $!
e2e_wait_for grep -qE 'bereit|besetzt' "$E2E_TMP/beleger.out"
e2e_assert_eq "$(tr -d '\r' <"$E2E_TMP/beleger.out")" bereit "Alt+F8 for another program"
e2e_stop_app
e2e_assert_setting hotkey_keycode 219
e2e_assert_setting hotkey_modifikator 3

e2e_pass
