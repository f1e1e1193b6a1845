#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of the Windows session (WM_QUERYENDSESSION and WM_ENDSESSION, sent
# by "wineboot --end-session" as Windows sends them at logoff) runs the exit
# save of the Windows build under Wine: the run's history is stored and the
# crash marker cleared, so that the next start asks nothing. A run that is
# killed instead leaves the marker, and the next start asks.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
e2e_start_app
e2e_type 'www.example.org'
e2e_key Return
e2e_assert_setting abgestuerzt vielleicht
_e2e_wine wineboot --end-session </dev/null >/dev/null 2>&1
e2e_wait_app_exit
e2e_assert_setting abgestuerzt ''
e2e_assert_setting history0 www.example.org
e2e_assert_setting ersterStart Falsch

e2e_start_app
e2e_kill_app
e2e_launch
e2e_wait_window "$_E2E_APP_PID" 'Programm nicht ordnungsgemäß beendet'
e2e_key Return                      # No keeps the settings
e2e_attach_app
e2e_assert_setting history0 www.example.org
e2e_assert_setting abgestuerzt vielleicht
e2e_stop_app

e2e_pass
