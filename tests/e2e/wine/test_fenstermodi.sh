#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window modes of the Windows build under Wine: without caption the
# window loses WS_CAPTION and its frame and is moved by dragging a free area
# (the pointer's position through GetCursorPos), exactly by the pointer's
# travel; the small caption-less layout is widened to show "X", which closes
# it with the exit save; the position is kept for the next start, with and
# without caption; a right click on a free area ends the program when
# allowed.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
CAPTION=0xC00000

# Never a caption: the client is the whole window.
e2e_preset altx=200 alty=100 captionmodus=3
e2e_start_app
e2e_wait_for e2e_corner_is "200 100"
read -r stil _ links oben rechts unten _ _ cw ch _ < <(e2e_fensterstil)
e2e_assert_eq "$(( 0x$stil & CAPTION ))" 0 "caption style bits"
e2e_assert_eq "$(( rechts - links )) $(( unten - oben ))" "$cw $ch" "outer size without frame"
e2e_drag_by 33 -47
e2e_click Command3
klein() { read -r _ _ _ _ _ _ _ _ cw ch _ < <(e2e_fensterstil); [ "$cw $ch" = "177 17" ]; }
e2e_wait_for klein
e2e_assert_eq "$(klein && echo 177x17)" 177x17 "small layout with the drag strip and X (2655 x 255 twips)"
e2e_click Command8
e2e_wait_app_exit
e2e_assert_setting hoehe klein
e2e_assert_setting altx 233
e2e_assert_setting alty 53
e2e_assert_setting abgestuerzt ''

# With caption: dragged, closed, and the next start opens it where it was.
e2e_preset captionmodus=0
e2e_start_app
e2e_drag_by 120 75
ecke=$(e2e_outer_corner)
e2e_stop_app
e2e_start_app
e2e_wait_for e2e_corner_is "$ecke"
e2e_assert_eq "$(e2e_outer_corner)" "$ecke" "corner at the next start"
e2e_stop_app

# Right-click quit, on by default.
e2e_start_app
e2e_click Label1 3
e2e_wait_app_exit
e2e_assert_setting abgestuerzt ''

e2e_pass
