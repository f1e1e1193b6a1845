#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The watcher's latency over a real X server (another program copies an
# address; time until the markup is on the clipboard, median of 50) and the
# program's CPU time while it sits idle for 10 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target tarvo-linkgenerator bench_ablagekunde --parallel "$(nproc)" >/dev/null

export TARVO_BIN=build-bench/tarvo-linkgenerator E2E_NAME=bench-system
source tests/e2e/harness.sh

e2e_start_x
e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app

# CPU time (user + system) of the program in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$_E2E_APP_PID/stat"; }
hz=$(getconf CLK_TCK)

QT_QPA_PLATFORM=xcb build-bench/bench/bench_ablagekunde 50 >"$E2E_TMP/latenz.txt"
sort -n "$E2E_TMP/latenz.txt" | awk '
  { w[NR] = $1 }
  END {
    m = (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2
    printf "clipboard change to markup: median %.2f ms, min %.2f ms, max %.2f ms (%d rounds)\n",
           m / 1000, w[1] / 1000, w[NR] / 1000, NR
  }'

# Two windows of 10 s: right after the rounds above (the input box has the
# focus, its cursor still blinks), and then once the cursor has stopped
# blinking, 10 s after the last input.
vorher=$(ticks)
sleep 10   # the measuring window itself
nachher=$(ticks)
echo "CPU in the 10 s after the last change: $(( (nachher - vorher) * 1000 / hz )) ms (clock tick $((1000 / hz)) ms)"
vorher=$(ticks)
sleep 10
nachher=$(ticks)
echo "CPU in the next 10 s, idle: $(( (nachher - vorher) * 1000 / hz )) ms"

e2e_stop_app
e2e_assert_eq "$(wc -l <"$E2E_TMP/latenz.txt")" 50 "rounds measured"
e2e_pass
