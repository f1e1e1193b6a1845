#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A command with no program running starts the program as a process of its
# own and returns once that has carried the command out, so that a key bound
# to `--convert-clipboard && xdotool key ctrl+v` pastes the markup. The
# program stays, in a session of its own, without the command among its
# arguments and holding nothing of the caller's input or output; it starts
# as any start does (its settings, the box after a run that did not end
# cleanly), and it answers the commands that follow.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
ziel() { readlink "/proc/$_E2E_APP_PID/fd/$1" 2>/dev/null; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Bound to a key: the command, then the paste, its output read through a
# pipe as a desktop's launcher reads it.
e2e_other_window
e2e_clip_set 'www.example.org'
mkfifo "$E2E_TMP/ausgabe"
(
    rc=0
    timeout 15 "$(e2e_bin)" --convert-clipboard </dev/null >"$E2E_TMP/ausgabe" 2>&1 || rc=$?
    [ "$rc" -ne 0 ] || e2e_clip_get >"$E2E_TMP/eingefuegt"
    echo "$rc" >"$E2E_TMP/status"
) &
aufrufer=$!
e2e_track_pid "$aufrufer"
leser=0
timeout 20 cat "$E2E_TMP/ausgabe" >"$E2E_TMP/ausgabe.txt" || leser=$?
wait "$aufrufer" || true
e2e_assert_eq "$(cat "$E2E_TMP/status")" 0 \
    "status of --convert-clipboard with nothing running (output: $(cat "$E2E_TMP/ausgabe.txt"))"
e2e_assert_eq "$(cat "$E2E_TMP/eingefuegt")" "$(e2e_markup http://www.example.org)" \
    "what the paste after the call would paste"
e2e_assert_eq "$leser" 0 "end of the caller's output (nothing may hold it open)"

# The program goes on running by itself.
e2e_adopt_app
e2e_assert_eq "$(ziel 0)/$(ziel 1)/$(ziel 2)" /dev/null//dev/null//dev/null \
    "standard input, output and error of the started program"
sitzung() { ps -o sid= -p "$1" | tr -d ' '; }
_E2E_ASSERTS=$((_E2E_ASSERTS + 1))
[ "$(sitzung "$_E2E_APP_PID")" != "$(sitzung $$)" ] ||
    e2e_fail "the started program is in the caller's session $(sitzung $$)"
argumente=$(tr '\0' ' ' <"/proc/$_E2E_APP_PID/cmdline")
[[ $argumente != *convert-clipboard* ]] ||
    e2e_fail "the started program has the command among its arguments: $argumente"
e2e_aufruf --show
e2e_assert_eq "$RC/$ERR" "0/" "--show to the started program"
e2e_wait_for active_is "$E2E_WID"
e2e_aufruf --quit
e2e_assert_eq "$RC/$ERR" "0/" "--quit to the started program"
e2e_assert_eq "$(e2e_app_running && echo running || echo ended)" ended "program after --quit"
e2e_assert_setting history0 www.example.org
e2e_assert_setting abgestuerzt ''

# A start after a run that did not end cleanly: the started program asks
# first, with its box in front; a conversion meanwhile is refused at once.
e2e_preset abgestuerzt=vielleicht ersterstart=Falsch
e2e_aufruf --show
e2e_assert_eq "$RC/$ERR" "0/" "--show with nothing running and the crash box coming"
e2e_adopt_app --ohne-fenster
e2e_wait_window "$_E2E_APP_PID" 'Programm nicht ordnungsgemäß beendet'
e2e_wait_for active_is "$E2E_BOX"
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC" 3 "status of --convert-clipboard during the crash box"
e2e_assert_contains "$ERR" "Dialog" "its message"
e2e_key Return                       # No: keep the settings
e2e_attach_app
e2e_clip_set 'www.example.net'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard once the start-up is done"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.net)" "clipboard"
e2e_stop_app

e2e_pass
