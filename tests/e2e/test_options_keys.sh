#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options dialog as keyboard and wheel users meet it: a wheel step over the
# closed caption box changes nothing; the alt-text list is walked with the
# arrow keys and a row chosen with Space or Return only; Return on a focused
# button presses that button (Neuen Hotkey erfassen, Standardwerte, Reinige
# Registry, Abbrechen), Return in a text box presses OK.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Qt's own button captions in German ("&Ja", "&Nein"), as on a German desktop.
export LANGUAGE=de
e2e_start_x

# Waits for the box titled TITLE and gives it the keyboard.
box() { e2e_wait_window "$_E2E_APP_PID" "$1"; }

e2e_start_app
e2e_open_options

# Two wheel steps over the closed "Titelleiste und Fensterrahmen anzeigen"
# box, which does not have the focus: no hint, no other caption mode.
e2e_options_click Combo1 --nur-zeigen
xdotool click 5 click 5

# Into the list from the smiley ending by Tab: its first row is current, and
# nothing is chosen yet. The arrows only walk; Space chooses "Klick!".
e2e_options_click Text4
e2e_key Tab Down Down Down Up space
box 'Standardwert löschen?'
e2e_key alt+j
# Back on the list; Home and Return choose "Eintrag hinzufügen...".
e2e_wait_window "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL"
e2e_key Home Return
box 'Standardeintrag hinzufügen'
e2e_type 'neu'
e2e_key Return
e2e_wait_window "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL"
# Return in a text box is OK.
e2e_options_click Text1
e2e_key Return
e2e_wait_for e2e_options_closed
e2e_stop_app
e2e_assert_setting captionmodus 0
e2e_assert_setting alttext1 '[leer]'
e2e_assert_setting alttext2 'hier'
e2e_assert_setting alttext3 'neu'
e2e_assert_setting alttext4 ''

# Return on a focused button presses that button, not OK.
e2e_start_app
e2e_open_options
e2e_options_click Text1 # an edit that Abbrechen must drop
e2e_key ctrl+a
e2e_type '.xyz'
e2e_options_click Command6
e2e_key F9                          # captured; the focus is on the button
e2e_key Return                      # a new capture, not OK
xdotool keydown ctrl+alt+k
xdotool keyup k
xdotool keyup alt+ctrl
e2e_key shift+Tab shift+Tab         # Standardwerte
e2e_key Return
box 'Auf Standardwerte zurücksetzen?'
e2e_key Return                      # No is the default
e2e_wait_window "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL"
e2e_key shift+Tab                   # Reinige Registry
e2e_key Return
box 'Registry reinigen?'
e2e_key Return
e2e_wait_window "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL"
# Standardwerte, Hotkey erlauben, Neuen Hotkey erfassen, OK, Abbrechen.
e2e_key Tab Tab Tab Tab Tab
e2e_key Return
e2e_wait_for e2e_options_closed
e2e_stop_app
e2e_assert_setting bildendungen '.jpg;.jpeg;.gif;.png'
e2e_assert_setting hotkey_keycode 75
e2e_assert_setting hotkey_modifikator 3
e2e_pass
