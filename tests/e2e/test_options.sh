#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options dialog in the real program: "Im Systemtray anzeigen" applied
# with Übernehmen puts the icon in the tray and reopens the dialog; Ctrl+Alt+K
# captured as the new hotkey converts the clipboard from another program;
# "Reinige Registry" answered Yes twice ends the program with no settings
# left, and the next start is a first start.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Qt's own button captions in German ("&Ja"), as on a German desktop.
export LANGUAGE=de
e2e_start_x

e2e_start_tray

e2e_start_app
e2e_open_options
e2e_options_click Option1_1
e2e_key alt+b            # Ü&bernehmen
e2e_wait_for e2e_tray_icon
e2e_wait_window "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL"
e2e_options_click Command6
# The combination counts at the first key released: K, with Ctrl+Alt held.
xdotool keydown ctrl+alt+k
xdotool keyup k
xdotool keyup alt+ctrl
e2e_key alt+o
e2e_wait_for e2e_options_closed

e2e_clip_set 'www.example.org'
e2e_other_window
e2e_key ctrl+alt+k
e2e_wait_clip "$(e2e_markup http://www.example.org)"
e2e_stop_app
e2e_assert_setting anzeigeModus 1
e2e_assert_setting hotkey_keycode 75
e2e_assert_setting hotkey_modifikator 3

e2e_start_app
e2e_open_options
e2e_key alt+r            # &Reinige Registry
e2e_wait_window "$_E2E_APP_PID" 'Registry reinigen?'
e2e_key alt+j
e2e_wait_window "$_E2E_APP_PID" 'Programm beenden?'
e2e_key alt+j
e2e_wait_app_exit
[ ! -e "$E2E_SETTINGS_FILE" ] || e2e_fail "settings left: $(cat "$E2E_SETTINGS_FILE")"

e2e_start_app
e2e_assert_eq "$(e2e_outer_corner)" "0 0" "first start's place"
e2e_setting ersterStart >/dev/null && e2e_fail "ersterStart is stored already: '$E2E_SETTING'"
e2e_assert_setting namestandards1 'phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]'
e2e_stop_app
e2e_assert_setting anzeigeModus 0
e2e_assert_setting hotkey_keycode 119
e2e_pass
