#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Placement at the stored outer corner (a window partly or wholly off the
# screen comes onto it by the least move), dragging by a free area with and without caption, saving the position at
# exit, right-click quit and always on top.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

# With caption; a stored position with a negative x, 4 pixels past the left
# edge: the window opens at the edge. onTop keeps it above.
e2e_preset altx=-4 alty=30 captionmodus=0 onTop=Wahr rechtsklickquits=Falsch
e2e_start_app
e2e_wait_for e2e_corner_is "0 30"
e2e_assert_eq "$(e2e_outer_corner)" "0 30" "position stored partly off the screen"
e2e_wait_for e2e_has_wm_state _NET_WM_STATE_ABOVE
e2e_drag_by 120 75
e2e_drag_by -150 -20              # past the left screen edge: the drag may go there
# A right click on the free area does nothing while right-click quit is off.
e2e_click Label1 3
e2e_click Label1 3
e2e_activate
e2e_assert_eq "$(e2e_app_running && echo running)" running "after right clicks"
e2e_stop_app
e2e_assert_setting altx -30
e2e_assert_setting alty 85

# Without caption, position saving off; onTop off, but a size change leaves
# the window topmost.
e2e_preset altx=200 alty=100 captionmodus=3 onTop=Falsch savePosition=Falsch
e2e_start_app
e2e_wait_for e2e_corner_is "200 100"
e2e_drag_by 33 -47
e2e_click Command3
e2e_wait_for e2e_has_wm_state _NET_WM_STATE_ABOVE
e2e_stop_app
e2e_assert_setting altx 200
e2e_assert_setting alty 100

# Right-click quit: ends the program with its exit save.
e2e_preset rechtsklickquits=Wahr
e2e_start_app
e2e_click Label1 3
e2e_wait_app_exit
e2e_assert_setting abgestuerzt ''
e2e_assert_setting ersterStart Falsch

# A position from a larger or a second screen: the window opens in the
# screen's nearest corner, frame included, and the stored values stay as
# they are.
e2e_preset altx=3000 alty=2000 captionmodus=0 savePosition=Falsch
e2e_start_app
read -r _ _ w h <<<"$(e2e_client_geometry)"
read -r l r t b <<<"$(e2e_frame_extents)"
ecke="$((1280 - w - l - r)) $((1024 - h - t - b))"
e2e_wait_for e2e_corner_is "$ecke"
e2e_assert_eq "$(e2e_outer_corner)" "$ecke" "position stored off the screen"
e2e_stop_app
e2e_assert_setting altx 3000
e2e_assert_setting alty 2000
# Without caption too, only the window wholly on the screen is seen whole.
e2e_preset altx=-100 alty=40 captionmodus=3
e2e_start_app
e2e_wait_for e2e_corner_is "0 40"
e2e_assert_eq "$(e2e_outer_corner)" "0 40" "caption-less window partly off the screen"
e2e_stop_app

e2e_pass
