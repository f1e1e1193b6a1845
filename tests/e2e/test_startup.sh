#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and shut-down as a user meets them: the first start, the crash box
# after a kill (No keeps the settings, Yes makes a first start), the box of a
# second instance (which ends without a window, a third one silently) and the
# reset it asks for (the next start is a first start), and the exit save.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Qt's buttons in German: "&Ja" and "&Nein".
export LANGUAGE=de
e2e_start_x
# A key that is missing or empty.
assert_unset() { e2e_assert_eq "$(e2e_setting "$1" || true)" '' "$1"; }
gone() { ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = Z ]; }

# First start on an empty configuration: defaults written, large window at 0,0.
e2e_start_app
e2e_wait_for e2e_corner_is "0 0"
e2e_assert_eq "$(e2e_outer_corner)" "0 0" "position of a first start"
read -r _ _ w h < <(e2e_client_geometry)
e2e_assert_eq "$w $h" "153 121" "size of a first start"
e2e_assert_setting alttext1 '[leer]'
e2e_assert_setting abgestuerzt vielleicht
e2e_type 'www.example.org'
e2e_key Return
e2e_stop_app
e2e_assert_setting abgestuerzt ''
e2e_assert_setting history0 www.example.org

# Killed: the next start asks; No keeps everything.
e2e_start_app
e2e_kill_app
e2e_launch
e2e_wait_window "$_E2E_APP_PID" 'Programm nicht ordnungsgemäß beendet'
e2e_key Return                      # No is the default
e2e_attach_app
e2e_assert_setting history0 www.example.org
e2e_assert_setting abgestuerzt vielleicht
# Another kill, and Yes: everything is reset, the start is a first start.
e2e_kill_app
e2e_launch
e2e_wait_window "$_E2E_APP_PID" 'Programm nicht ordnungsgemäß beendet'
e2e_key alt+j
e2e_attach_app
assert_unset history0
e2e_assert_setting alttext1 '[leer]'
assert_unset ersterStart

# A second instance shows "Fehler" and ends without a window; a third one,
# started while the box is open, ends at once.
"$(e2e_bin)" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
zweite=$!
e2e_track_pid "$zweite"
e2e_wait_window "$zweite" Fehler
e2e_assert_setting zweiInstanzen Wahr
"$(e2e_bin)" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
dritte=$!
e2e_track_pid "$dritte"
e2e_wait_for gone "$dritte"
e2e_assert_eq "$(gone "$zweite" || echo asking)" asking "second instance while the third ends"
e2e_key alt+j                       # Yes: reset at the next start
e2e_wait_for gone "$zweite"
e2e_assert_setting einstellungenResetten Wahr
e2e_assert_setting zweiInstanzen Falsch
e2e_assert_eq "$(e2e_app_running && echo running)" running "first instance"
e2e_activate
e2e_type 'www.example.net'
e2e_key Return
e2e_stop_app
e2e_assert_setting history0 www.example.net

# The next start carries the reset out: no history, the marker gone, and it
# is a first start: its defaults are back, in this run and the next.
e2e_start_app
assert_unset einstellungenResetten
assert_unset history0
e2e_assert_setting namestandards1 'phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]'
e2e_assert_setting alttext1 '[leer]'
e2e_stop_app
assert_unset history0
e2e_assert_setting ersterStart Falsch
e2e_assert_setting bildendungen '.jpg;.jpeg;.gif;.png'
e2e_assert_setting urlanfaenge 'mailto:;ed2k://'
e2e_assert_setting namestandards1 'phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]'
e2e_assert_setting alttext3 hier

# "&Beenden" from the menu (the arrow button at the bottom right) saves too.
e2e_start_app
e2e_type 'www.example.com'
e2e_key Return
e2e_click Command5
e2e_key b
e2e_wait_app_exit
e2e_assert_setting abgestuerzt ''
e2e_assert_setting history0 www.example.com

e2e_pass
