#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Display modes: taskbar entry in mode 2 only; in mode 1 the icon sits in the
# tray and a click on it brings the window back in front, not topmost with
# onTop off.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
no_state() { ! e2e_has_wm_state "$1"; }

e2e_preset anzeigeModus=0
e2e_start_app
e2e_wait_for e2e_has_wm_state _NET_WM_STATE_SKIP_TASKBAR
e2e_assert_eq "$(e2e_has_wm_state _NET_WM_STATE_SKIP_TASKBAR && echo skip)" skip "mode 0"
e2e_stop_app

e2e_preset anzeigeModus=2 onTop=Falsch
e2e_start_app
e2e_wait_for no_state _NET_WM_STATE_SKIP_TASKBAR
e2e_wait_for no_state _NET_WM_STATE_ABOVE
e2e_assert_eq "$(e2e_has_wm_state _NET_WM_STATE_SKIP_TASKBAR || echo entry)" entry "mode 2"
e2e_stop_app

# The tray host first: the icon embeds into it.
e2e_start_tray
e2e_preset anzeigeModus=1 onTop=Falsch
e2e_start_app
e2e_wait_for e2e_tray_icon
e2e_assert_eq "$(e2e_tray_icon && echo embedded)" embedded "tray icon"
e2e_other_window
eval "$(xdotool getwindowgeometry --shell "$E2E_TRAY_ICON")"
xdotool mousemove "$((X + 5))" "$((Y + 5))" click 1
e2e_wait_for e2e_has_wm_state _NET_WM_STATE_SKIP_TASKBAR
active_is_app() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_WID" ]; }
e2e_wait_for active_is_app
e2e_assert_eq "$(e2e_has_wm_state _NET_WM_STATE_ABOVE || echo normal)" normal "stacking after restore"
e2e_stop_app

e2e_pass
