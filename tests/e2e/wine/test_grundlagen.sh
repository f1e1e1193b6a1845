#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, as a Windows program: the first
# start, whose window becomes the foreground window by itself (Qt shows a
# tool window without activating it; openbox leaves the X focus where it is
# all the same, so the test then activates it as a click would), an address
# typed into the input box and its markup read from the X clipboard, the
# window a topmost tool window with a small caption and a fixed frame as
# GetSystemMetrics measures them (and so above all others and without
# taskbar entry for the window manager), and the exit save in the registry.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
e2e_launch
vorn() { [ "$(e2e_fensterstil | cut -d' ' -f11)" = 1 ]; }
e2e_wait_for vorn
e2e_assert_eq "$(vorn && echo vorn)" vorn "the window after the start, for Windows"
e2e_attach_app
e2e_type 'www.example.org'
e2e_wait_clip '<a href="http://www.example.org" target="_blank">http://www.example.org</a>'
e2e_assert_setting abgestuerzt vielleicht
e2e_assert_setting alttext1 '[leer]'

# WS_EX_TOPMOST 0x8, WS_EX_TOOLWINDOW 0x80, WS_EX_APPWINDOW 0x40000;
# WS_CAPTION 0xC00000, WS_SYSMENU 0x80000, WS_THICKFRAME 0x40000.
read -r stil exstil links oben rechts unten cx cy cw ch _ < <(e2e_fensterstil)
e2e_assert_eq "$(( (0x$exstil & 0x40088) ))" "$(( 0x88 ))" "extended styles topmost|toolwindow|appwindow"
e2e_assert_eq "$(( (0x$stil & 0xCC0000) ))" "$(( 0xC80000 ))" "styles caption|sysmenu|thickframe"
read -r klein rahmenX rahmenY < <(_e2e_wine "$E2E_FENSTERSTIL" --metriken | tr -d '\r')
e2e_assert_eq "$cw $ch" "153 121" "client area (2295 x 1815 twips)"
e2e_assert_eq "$(( rechts - links )) $(( unten - oben ))" \
    "$(( cw + 2 * rahmenX )) $(( ch + klein + 2 * rahmenY ))" \
    "outer size: client, small caption and fixed frame"
e2e_assert_eq "$(( cx - links )) $(( cy - oben ))" "$rahmenX $(( rahmenY + klein ))" "client origin"
e2e_assert_eq "$(e2e_has_wm_state _NET_WM_STATE_ABOVE && echo oben)" oben "_NET_WM_STATE_ABOVE"
e2e_assert_eq "$(e2e_has_wm_state _NET_WM_STATE_SKIP_TASKBAR && echo ohne)" ohne \
    "_NET_WM_STATE_SKIP_TASKBAR"

e2e_key Return
e2e_stop_app
e2e_assert_setting abgestuerzt ''
e2e_assert_setting ersterStart Falsch
e2e_assert_setting history0 www.example.org
e2e_assert_setting bildendungen '.jpg;.jpeg;.gif;.png'
e2e_assert_setting namestandards1 'phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]'

e2e_pass
