#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The watcher's latency on Wayland desktops: under headless KWin and sway,
# with a Wayland window focused, a Wayland program copies an address through
# the compositor's data-control protocol (bench_waylandkunde) 50 times, each
# time waiting until the markup the program put on the Wayland clipboard
# reaches it; median, minimum and maximum of the 50. Under root the sway part
# runs as nobody (sway refuses root).
#   bench/wayland.sh [kwin|sway]...     (default: both)
#   BENCH_ROH=1 bench/wayland.sh        also every round, sorted, in µs
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${BENCH_WAYLAND_GEBAUT:-}" ]; then
    cmake -P scripts/voreinstellung.cmake bench >/dev/null
    cmake --build --preset bench --target tarvo-linkgenerator bench_waylandkunde \
        bench_waylandfenster --parallel "$(nproc)" >/dev/null
    export BENCH_WAYLAND_GEBAUT=1
fi
if [ $# -eq 0 ]; then
    "$0" kwin
    "$0" sway
    exit 0
fi
kompositor=$1
export TARVO_BIN=$PWD/build-bench/tarvo-linkgenerator E2E_NAME=bench-wayland-$kompositor
export E2E_WAYLANDFENSTER=$PWD/build-bench/bench/bench_waylandfenster
kunde=$PWD/build-bench/bench/bench_waylandkunde
# shellcheck source=tests/e2e/kompositor.sh
source tests/e2e/kompositor.sh
[ "$kompositor" != sway ] || e2e_als_benutzer "$@"

e2e_start_"$kompositor"
e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_launch
e2e_wait_app_window
e2e_wayland_window
timeout 120 "$kunde" 50 >"$E2E_TMP/latenz.txt"
sort -n "$E2E_TMP/latenz.txt" | awk -v k="$E2E_KOMPOSITOR" '
  { w[NR] = $1 }
  END {
    m = (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2
    printf "%s: Wayland copy to markup: median %.2f ms, min %.2f ms, max %.2f ms (%d rounds)\n",
           k, m / 1000, w[1] / 1000, w[NR] / 1000, NR
  }'
[ -z "${BENCH_ROH:-}" ] || sort -n "$E2E_TMP/latenz.txt" | tr '\n' ' ' && echo
e2e_quit_app
e2e_assert_eq "$(wc -l <"$E2E_TMP/latenz.txt")" 50 "rounds measured"
e2e_pass
