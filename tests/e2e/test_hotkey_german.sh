#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hotkey on a German keyboard: Ctrl+Alt with ö (and ä, ü, ß, #, +, <, ´,
# ^) is captured in the options dialog, stored under its Windows key code,
# grabbed again at the next start, and converts the clipboard from another
# program.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

export LANGUAGE=de
e2e_start_x
_e2e_need setxkbmap
setxkbmap -display "$DISPLAY" de

# Captures Ctrl+Alt+KEYSYM as the new hotkey and confirms with OK. With the
# address in the input box, closing the dialog publishes its markup again:
# that is awaited, so that it cannot replace the next address on the
# clipboard, and it shows the program done with closing.
erfassen() {  # KEYSYM [ADDRESS IN THE INPUT BOX]
    [ -z "${2-}" ] || e2e_clip_set 'vorher'
    e2e_open_options
    e2e_options_click Command6
    # The main key is released first, with Ctrl and Alt still held.
    xdotool keydown ctrl+alt+"$1"
    xdotool keyup "$1"
    xdotool keyup alt+ctrl
    e2e_key alt+o
    e2e_wait_for e2e_options_closed
    [ -z "${2-}" ] || e2e_wait_clip "$(e2e_markup "http://$2")"
}
# Ctrl+Alt+KEYSYM pressed in another program converts ADDRESS.
umwandeln() {  # KEYSYM ADDRESS
    e2e_clip_set "$2"
    timeout 10 xdotool windowactivate --sync "$E2E_OTHER_WID" >/dev/null 2>&1 || true
    e2e_wait_for _e2e_other_active
    xdotool key ctrl+alt+"$1"
    e2e_wait_clip "$(e2e_markup "http://$2")"
}

e2e_start_app
e2e_other_window
erfassen odiaeresis
umwandeln odiaeresis www.example.org
e2e_stop_app
e2e_assert_setting hotkey_keycode 192
e2e_assert_setting hotkey_modifikator 3

# Grabbed again from the stored code at the next start.
e2e_start_app
umwandeln odiaeresis www.example.net

# The ^ key by its keycode: xdotool would reach dead_circumflex through
# AltGr+ä, which comes first in the map, not through the key left of 1.
adresse=www.example.net
for taste in adiaeresis udiaeresis ssharp numbersign plus less dead_acute 49; do
    erfassen "$taste" "$adresse"
    adresse="www.example.org/$taste"
    umwandeln "$taste" "$adresse"
done
e2e_stop_app
e2e_assert_setting hotkey_keycode 220
e2e_assert_setting hotkey_modifikator 3
e2e_pass
