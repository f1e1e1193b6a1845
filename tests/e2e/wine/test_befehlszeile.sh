#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line of the Windows build under Wine: --help and --version
# answer on standard output, --convert-clipboard and --show reach the running
# program through its named pipe and return once it is done, --quit ends it
# with the exit save and returns when the process has ended. A second start
# without a command shows the box "Fehler" and ends without a window (the
# instance mutex); --convert-clipboard with nothing running starts the
# program as a process of its own, which takes the instance over, and
# returns once that has converted.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
markup() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }

# Runs the program as a caller; its status, stdout and stderr in RC, OUT, ERR.
aufruf() {  # ARGS...
    RC=0
    timeout 30 "$(wine_programm)" "$(e2e_bin)" "$@" </dev/null >"$E2E_TMP/aufruf.out" \
        2>"$E2E_TMP/aufruf.err" || RC=$?
    OUT=$(tr -d '\r' <"$E2E_TMP/aufruf.out")
    ERR=$(tr -d '\r' <"$E2E_TMP/aufruf.err")
}
assert_contains() {  # TEXT PART WHAT
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    [[ $1 == *"$2"* ]] || e2e_fail "$3 is $(_e2e_show "$1"), expected it to contain $(_e2e_show "$2")"
}
gone() { ! kill -0 "$1" 2>/dev/null; }

aufruf --version
e2e_assert_eq "$RC/$OUT" "0/Tarvo Linkgenerator 2.1" "--version"
aufruf --help
assert_contains "$OUT" "--convert-clipboard  Erzeugt den Link aus der Adresse in der Zwischenablage" "--help"
aufruf --quit
e2e_assert_eq "$RC" 0 "--quit without a running program"

e2e_start_app
e2e_other_window
e2e_clip_set 'www.example.org'
aufruf --convert-clipboard
e2e_assert_eq "$RC" 0 "--convert-clipboard"
# Done when the call returns: the markup is there already.
e2e_assert_eq "$(e2e_clip_get)" "$(markup http://www.example.org)" "clipboard right after the call"
aufruf --show
e2e_assert_eq "$RC" 0 "--show"

# A second instance asks whether to reset; No (the default) ends it.
"$(wine_programm)" "$(e2e_bin)" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
zweite=$!
e2e_track_pid "$zweite"
e2e_wait_window "$zweite" Fehler
e2e_key Return
e2e_wait_for gone "$zweite"
e2e_assert_setting zweiInstanzen Falsch
e2e_assert_eq "$(e2e_setting einstellungenResetten || true)" '' einstellungenResetten

pid=$_E2E_APP_PID
aufruf --quit
e2e_assert_eq "$RC" 0 "--quit"
# When --quit returns, Windows has ended the program (its pipe closed only
# then); the Linux process under Wine may take a moment longer to go.
e2e_wait_for gone "$pid" || e2e_fail "the program did not end after --quit returned"
e2e_assert_setting abgestuerzt ''
e2e_assert_setting history0 www.example.org

# Nothing running: the call starts the program, which converts.
e2e_clip_set 'www.example.net'
aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard with nothing running"
e2e_assert_eq "$(e2e_clip_get)" "$(markup http://www.example.net)" "clipboard right after the call"
e2e_adopt_app
e2e_stop_app
e2e_assert_setting history0 www.example.net

e2e_pass
