#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A command while a box of the start-up waits for the user (the one after a
# run that did not end cleanly, the one about settings that cannot be
# written) is answered at once: --convert-clipboard and --quit with status 3
# ("a dialog is open"), --show by bringing the box to the front. Once the
# box is answered, the start-up goes on and the commands work.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# The box after a run that did not end cleanly.
e2e_preset abgestuerzt=vielleicht ersterstart=Falsch
e2e_launch
e2e_wait_window "$_E2E_APP_PID" 'Programm nicht ordnungsgemäß beendet'
box=$E2E_BOX
e2e_clip_set 'www.example.org'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC" 3 "status of --convert-clipboard during the crash box"
e2e_assert_contains "$ERR" "Dialog" "its message"
e2e_assert_eq "$(e2e_clip_get)" www.example.org "clipboard during the crash box"
e2e_aufruf --quit
e2e_assert_eq "$RC" 3 "status of --quit during the crash box"
e2e_other_window
e2e_aufruf --show
e2e_assert_eq "$RC/$ERR" "0/" "--show during the crash box"
e2e_wait_for active_is "$box"
e2e_key Return                       # No: keep the settings
e2e_attach_app
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard once the box is answered"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.org)" "clipboard"
e2e_stop_app

# The box about settings that cannot be written (a directory at the file's
# place), shown at the first write of the start-up.
rm -f "$E2E_SETTINGS_FILE"
mkdir "$E2E_SETTINGS_FILE"
e2e_launch
e2e_wait_window "$_E2E_APP_PID" Einstellungen
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC" 3 "status of --convert-clipboard during the settings box"
e2e_key Return
e2e_attach_app
e2e_clip_set 'www.example.net'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard once the settings box is answered"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.net)" "clipboard"
e2e_stop_app
rmdir "$E2E_SETTINGS_FILE"

e2e_pass
