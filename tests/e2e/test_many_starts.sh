#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ten starts at the same moment while the program runs: one of them shows the
# "Fehler" box, the other nine end without a word.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

export LANGUAGE=de
e2e_start_x
gone() { ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = Z ]; }
laufende() {
    local pid n=0
    for pid in "${starts[@]}"; do
        gone "$pid" || n=$((n + 1))
    done
    echo "$n"
}
einer_fragt() { [ "$(laufende)" = 1 ]; }
boxen() { xdotool search --all --onlyvisible --name '^Fehler$' 2>/dev/null | wc -l; }

e2e_start_app
starts=()
for _ in 1 2 3 4 5 6 7 8 9 10; do
    QT_QPA_PLATFORM=xcb "$(e2e_bin)" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
    starts+=($!)
    e2e_track_pid $!
done
e2e_wait_for --timeout 30 einer_fragt ||
    e2e_fail "$(laufende) of the ten starts still run, $(boxen) boxes shown"
for pid in "${starts[@]}"; do
    gone "$pid" || zweite=$pid
done
e2e_wait_window "$zweite" Fehler
e2e_assert_eq "$(boxen)" 1 "boxes shown"
e2e_key alt+n
e2e_wait_for gone "$zweite"
e2e_assert_setting zweiInstanzen Falsch
e2e_assert_eq "$(e2e_setting einstellungenResetten || true)" '' einstellungenResetten
e2e_assert_eq "$(e2e_app_running && echo running)" running "first instance"
e2e_stop_app
e2e_pass
