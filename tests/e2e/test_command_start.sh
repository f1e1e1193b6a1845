#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line when no instance answers: --convert-clipboard and --show
# start the program as a process of its own, which then acts, also over the
# socket a killed instance left behind (a call while its crash box is open
# is answered at once: refused, or for --show the box brought to the front);
# two callers at once with nothing running start it once and are both
# served. Another user is refused by the directory and, should that be
# opened, by the program itself.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
_e2e_need setpriv
socket="$XDG_RUNTIME_DIR/tarvo-linkgenerator.socket"
sperre="$XDG_RUNTIME_DIR/tarvo-linkgenerator.lock"

# Nothing running: the call starts the program, which converts once it is up.
e2e_clip_set 'www.example.org'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard with nothing running"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.org)" "clipboard"
e2e_adopt_app

# Killed, the program leaves its socket behind, which stops no start.
e2e_kill_app
[ -S "$socket" ] || e2e_fail "the killed program left no socket behind"
e2e_aufruf --show
e2e_assert_eq "$RC/$ERR" "0/" "--show while the started program's crash box is open"
e2e_adopt_app --ohne-fenster
e2e_wait_window "$_E2E_APP_PID" 'Programm nicht ordnungsgemäß beendet'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC" 3 "status of a call while the start-up box is open"
e2e_assert_contains "$ERR" "Dialog" "its message"
e2e_key Return                       # No: keep the settings
e2e_attach_app
e2e_clip_set 'www.example.net'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard to the new instance"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.net)" "clipboard"
e2e_stop_app

# Two callers at once, nothing running: one starts the program, the other
# waits for it to listen, and both are served by the one program.
e2e_clip_set 'www.example.com'
timeout 20 "$(e2e_bin)" --convert-clipboard </dev/null >>"$E2E_TMP/app.log" 2>&1 &
erster=$!
timeout 20 "$(e2e_bin)" --convert-clipboard </dev/null >>"$E2E_TMP/app.log" 2>&1 &
zweiter=$!
e2e_track_pid "$erster"
e2e_track_pid "$zweiter"
for aufrufer in "$erster" "$zweiter"; do
    rc=0
    wait "$aufrufer" || rc=$?
    e2e_assert_eq "$rc" 0 "status of one of two callers with nothing running"
done
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.com)" "clipboard after two callers"
e2e_adopt_app
e2e_assert_eq "$(find /proc/[0-9]*/fd -maxdepth 1 -lname "$sperre" 2>/dev/null | wc -l)" 1 \
    "holders of the instance lock"
e2e_aufruf --quit
e2e_assert_eq "$RC/$ERR" "0/" "--quit to the instance the callers started"
e2e_wait_app_exit

# Another user: kept out by the directory...
e2e_start_app
kunde="$E2E_TMP/befehlskunde"
install -m 755 "$E2E_BEFEHLSKUNDE" "$kunde"
chmod 711 "$E2E_TMP"
fremd() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$kunde" "$socket" "$@" || true; }
e2e_clip_set 'www.example.info'
e2e_assert_contains "$(fremd convert-clipboard)" "verbindung" "another user's call through the directory"
# ...and by the program itself, should the directory and the socket be open.
chmod 711 "$XDG_RUNTIME_DIR"
chmod 777 "$socket"
e2e_assert_eq "$(fremd convert-clipboard)" abgewiesen "another user's call at the socket"
e2e_assert_eq "$(e2e_clip_get)" www.example.info "clipboard after another user's call"
e2e_assert_eq "$("$kunde" "$socket" convert-clipboard)" "antwort ok" "the user's own call at the socket"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.info)" "clipboard after the user's call"
chmod 700 "$XDG_RUNTIME_DIR" "$E2E_TMP"
e2e_stop_app

e2e_pass
