#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window manager offers to minimise the window. Without tray icon and
# taskbar button (display mode 0) nothing could bring it back, so it comes
# back at once; in mode 1 a left click on the tray icon brings it back.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
map_state() { xwininfo -id "$E2E_WID" | awk '/Map State:/ {print $3}'; }
shown() { [ "$(map_state)" = IsViewable ] && ! e2e_has_wm_state _NET_WM_STATE_HIDDEN; }
hidden() { [ "$(map_state)" != IsViewable ]; }

e2e_preset anzeigeModus=0
e2e_start_app
xprop -id "$E2E_WID" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE ||
    e2e_fail "the window manager offers no minimise"
xdotool windowminimize "$E2E_WID"
e2e_wait_for shown
e2e_assert_eq "$(map_state)" IsViewable "mode 0 after minimising"
# Still working: the keyboard reaches the input box.
e2e_activate
e2e_type www.wieder.example.org
e2e_wait_clip '<a href="http://www.wieder.example.org" target="_blank">http://www.wieder.example.org</a>'
e2e_stop_app

e2e_start_tray
e2e_preset anzeigeModus=1
e2e_start_app
e2e_wait_for e2e_tray_icon
xdotool windowminimize "$E2E_WID"
e2e_wait_for hidden
e2e_assert_eq "$(map_state)" IsUnMapped "mode 1 after minimising"
eval "$(xdotool getwindowgeometry --shell "$E2E_TRAY_ICON")"
xdotool mousemove "$((X + 5))" "$((Y + 5))" click 1
e2e_wait_for shown
e2e_assert_eq "$(map_state)" IsViewable "mode 1 after a click on the icon"
active_is_app() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_WID" ]; }
e2e_wait_for active_is_app
e2e_stop_app
e2e_pass
