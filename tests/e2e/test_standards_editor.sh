#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The link standards editor in the real program: a third standard typed into
# the dialog and confirmed with OK, chosen from the menu, shapes the markup of
# the next address; Escape leaves the dialog without storing anything.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

e2e_start_app
e2e_open_standards_menu
e2e_key Return
e2e_wait_window "$_E2E_APP_PID" "$E2E_STANDARDS_TITEL"
# From the first row's name to the third row's: the hidden syntax boxes of
# the empty rows are skipped.
e2e_key Tab Tab Tab Tab Tab Tab
e2e_type 'Eigen'
e2e_key Tab
e2e_type '[L]%URL[/L]'
e2e_key Tab
e2e_type '[B]%URL[/B]'
e2e_key alt+o
e2e_wait_for bash -c "! xdotool search --all --onlyvisible --name '^${E2E_STANDARDS_TITEL}\$' >/dev/null 2>&1"
e2e_assert_setting namestandards2 'Eigen;[L]%URL[/L];[B]%URL[/B]'

e2e_open_standards_menu
e2e_key Down Down Down Return
e2e_activate
e2e_type 'www.example.org'
e2e_wait_clip '[L]http://www.example.org[/L]'
e2e_type '/bild.png'
e2e_wait_clip '[B]http://www.example.org/bild.png[/B]'

# Escape closes the editor without storing.
e2e_open_standards_menu
e2e_key Return
e2e_wait_window "$_E2E_APP_PID" "$E2E_STANDARDS_TITEL"
e2e_type 'Verworfen'
e2e_key Escape
e2e_wait_for bash -c "! xdotool search --all --onlyvisible --name '^${E2E_STANDARDS_TITEL}\$' >/dev/null 2>&1"
e2e_stop_app
e2e_assert_setting namestandards0 'Standard HTML;<a href="%URL" target="_blank">%ALTURL</a>;<img border="0" src="%URL" alt="%ALT">'
e2e_assert_setting namestandard Eigen
e2e_pass
