#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The four caption modes in both layouts: client sizes, the window manager's
# frame present or not, "X" in view only in the small layout without caption,
# and the outer corner staying put when the frame comes and goes.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

size_is() { read -r _ _ w h < <(e2e_client_geometry); [ "$w $h" = "$1" ]; }
frame_is() { [ "$(e2e_frame_extents)" "$1" "0 0 0 0" ]; }   # = or !=

shot_dir=${E2E_ARTIFACT_DIR:-}

for mode in 0 1 2 3 7; do
    e2e_preset "captionmodus=$mode" altx=300 alty=200
    e2e_start_app
    case $mode in
        0) large=with small=with ;;
        1) large=with small=without ;;
        2) large=without small=with ;;
        *) large=without small=without ;;
    esac

    e2e_wait_for size_is "153 121"
    if [ $large = with ]; then e2e_wait_for frame_is '!='; else e2e_wait_for frame_is '='; fi
    e2e_assert_eq "$(e2e_outer_corner)" "300 200" "outer corner, mode $mode, large"
    [ -z "$shot_dir" ] || { mkdir -p "$shot_dir"; import -window root -crop 260x180+290+180 "$shot_dir/mode$mode-large.png"; }

    e2e_click Command3
    if [ $small = with ]; then
        e2e_wait_for size_is "153 17"; e2e_wait_for frame_is '!='
    else
        e2e_wait_for size_is "177 17"; e2e_wait_for frame_is '='
    fi
    e2e_wait_for e2e_corner_is "300 200"
    e2e_assert_eq "$(e2e_outer_corner)" "300 200" "outer corner, mode $mode, small"
    e2e_assert_setting hoehe klein
    [ -z "$shot_dir" ] || import -window root -crop 260x180+290+180 "$shot_dir/mode$mode-small.png"

    if [ $small = without ]; then
        # The "X" at the right end of the caption-less small window closes it.
        e2e_click Command8
        e2e_wait_app_exit
        e2e_assert_setting abgestuerzt ''
        continue
    fi
    e2e_click Command4
    e2e_wait_for size_is "153 121"
    e2e_assert_setting hoehe gross
    e2e_stop_app
done

e2e_pass
