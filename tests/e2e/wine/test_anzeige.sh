#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display modes of the Windows build under Wine, as Windows sees the
# window (its extended styles) and as Wine tells the window manager: the
# taskbar button is WS_EX_APPWINDOW (no _NET_WM_STATE_SKIP_TASKBAR), always on
# top is WS_EX_TOPMOST (_NET_WM_STATE_ABOVE); while the options dialog is open
# the program has a taskbar button and is not topmost; the notification-area
# icon is docked into the X tray by Wine, and a left click on it brings the
# window to the front (above the window that had it; the keyboard focus
# stays there, as openbox keeps it from a program that asks for it through
# Wine).
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
APPWINDOW=0x40000
TOPMOST=0x8
stil() { e2e_hat_exstil "$1" && echo ja || echo nein; }
netwm() { e2e_has_wm_state "$1" && echo ja || echo nein; }

# Mode 2, taskbar button, not on top.
e2e_preset anzeigeModus=2 onTop=Falsch
e2e_start_app
e2e_assert_eq "$(stil $APPWINDOW) $(netwm _NET_WM_STATE_SKIP_TASKBAR)" "ja nein" "taskbar button"
e2e_assert_eq "$(stil $TOPMOST) $(netwm _NET_WM_STATE_ABOVE)" "nein nein" "not on top"
e2e_stop_app

# Mode 0 and on top: no button; the options dialog gives it one for its
# time and takes away the topmost state, closing it restores both.
e2e_preset anzeigeModus=0 onTop=Wahr
e2e_start_app
e2e_assert_eq "$(stil $APPWINDOW) $(netwm _NET_WM_STATE_SKIP_TASKBAR)" "nein ja" "no taskbar button"
e2e_assert_eq "$(stil $TOPMOST) $(netwm _NET_WM_STATE_ABOVE)" "ja ja" "on top"
e2e_open_options
mit() { [ "$(stil $APPWINDOW) $(stil $TOPMOST)" = "$1" ]; }
e2e_wait_for mit "ja nein"
e2e_assert_eq "$(stil $APPWINDOW) $(stil $TOPMOST)" "ja nein" "while the options dialog is open"
e2e_key Escape
e2e_wait_for e2e_options_closed
e2e_wait_for mit "nein ja"
e2e_assert_eq "$(stil $APPWINDOW) $(stil $TOPMOST)" "nein ja" "after the options dialog"
e2e_stop_app

# Mode 1: Wine docks the icon into the X tray (trayer); a left click on it
# brings the window, hidden behind another one, to the front.
e2e_start_tray
e2e_preset anzeigeModus=1 onTop=Falsch
e2e_start_app
symbol() {
    symbol=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {p = 1}
        p && /\("explorer.exe" "explorer.exe"\)/ {print $1; exit}')
    [ -n "$symbol" ]
}
e2e_wait_for symbol
e2e_assert_eq "$(stil $APPWINDOW)" nein "no taskbar button in mode 1"
e2e_other_window
# The window manager's stacking order, bottom first, in decimal.
davor() {
    local liste
    liste=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for w in $liste; do printf '%d\n' "$w"; done | grep -xn -e "$E2E_WID" -e "$E2E_OTHER_WID" |
        tail -n 1 | grep -q ":$E2E_WID\$"
}
e2e_assert_eq "$(davor && echo davor || echo dahinter)" dahinter "the window before the click"
xdotool mousemove --window "$symbol" 10 10 click 1
e2e_wait_for davor
e2e_assert_eq "$(stil $TOPMOST)" nein "not on top after the click"
e2e_stop_app
e2e_assert_eq "$(symbol && echo noch || echo weg)" weg "the icon at shut-down"

e2e_pass
