#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window that is not wholly on a screen comes back onto one by the least
# move, frame included: when the screen shrinks or a monitor goes away while
# the program runs, on --show, and at start-up. A window wholly on a screen
# stays exactly where it was put.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

E2E_SCREEN=1280x800
e2e_start_x
root_is() { [ "$(xwininfo -root | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}')" = "$1" ]; }
# "W H" of the window, frame included.
outer_size() {
    local x y w h l r t b
    read -r x y w h <<<"$(e2e_client_geometry)"
    read -r l r t b <<<"$(e2e_frame_extents)"
    echo "$((w + l + r)) $((h + t + b))"
}

# Near the bottom right corner, wholly on the screen: kept exactly.
e2e_preset altx=1100 alty=650 savePosition=Wahr
e2e_start_app
e2e_wait_for e2e_corner_is "1100 650"
e2e_assert_eq "$(e2e_outer_corner)" "1100 650" "stored position on the screen"
read -r w h <<<"$(outer_size)"
unten_rechts="$((800 - w)) $((600 - h))"

# The screen shrinks under it (the output's mode stays larger, so xrandr
# reports an error, but the screen is smaller): the window comes wholly onto
# the smaller screen, at its bottom right corner.
xrandr --fb 800x600 >/dev/null 2>&1 || true
e2e_wait_for root_is 800x600
e2e_wait_for e2e_corner_is "$unten_rechts"
e2e_assert_eq "$(e2e_outer_corner)" "$unten_rechts" "corner after the screen shrank"

# Dragged partly past the right edge, then --show: back on the screen, as
# far right as it fits.
e2e_pointer_to Label1
xdotool mousedown 1 mousemove_relative 60 0 mousemove_relative 60 0 mouseup 1
e2e_wait_for bash -c "[ \"\$(xwininfo -id $E2E_WID | awk '/Absolute upper-left X/ {print \$4}')\" -gt $((800 - w)) ]"
timeout 20 "$(e2e_bin)" --show </dev/null >/dev/null 2>&1
e2e_wait_for e2e_corner_is "$unten_rechts"
e2e_assert_eq "$(e2e_outer_corner)" "$unten_rechts" "corner after --show"
e2e_stop_app
read -r x y <<<"$unten_rechts"
e2e_assert_setting altx "$x"
e2e_assert_setting alty "$y"

# At start-up: a position that leaves only a corner on the screen, as the
# window manager leaves a window when the screen shrinks.
e2e_preset altx=785 alty=586 savePosition=Falsch
e2e_start_app
e2e_wait_for e2e_corner_is "$unten_rechts"
e2e_assert_eq "$(e2e_outer_corner)" "$unten_rechts" "corner of a start partly off the screen"
e2e_stop_app
e2e_assert_setting altx 785

# Two monitors side by side: wholly on the right one, the window stays where
# it was stored; when that monitor goes away, it comes onto the left one.
# (The output is off since the screen shrank, so these two are all.)
xrandr --setmonitor links 400/100x600/150+0+0 none
xrandr --setmonitor rechts 400/100x600/150+400+0 none
e2e_assert_eq "$(xrandr --listmonitors | sed -n 1p)" "Monitors: 2" "monitors"
e2e_preset altx=500 alty=100
e2e_start_app
e2e_wait_for e2e_corner_is "500 100"
e2e_assert_eq "$(e2e_outer_corner)" "500 100" "stored position on the right monitor"
xrandr --delmonitor rechts
e2e_wait_for e2e_corner_is "$((400 - w)) 100"
e2e_assert_eq "$(e2e_outer_corner)" "$((400 - w)) 100" "corner after the right monitor went away"
e2e_pass
