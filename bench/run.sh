#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the core benchmarks, then prints the time per call of each case.
#   bench/run.sh                      every case
#   bench/run.sh codeErzeugen:Bild    one case (any bench_core arguments work)
# BENCH_MEDIAN (default 5) runs of at least BENCH_MINIMUM_MS (default 100) ms
# each; the median run counts, so that a burst of other work on the machine
# does not end up in the figures.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_core --parallel "$(nproc)"

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT

# The plain text log stays silent unless something fails; the figures come from
# the CSV log.
status=0
build-bench/bench/bench_core -median "${BENCH_MEDIAN:-5}" -minimumvalue "${BENCH_MINIMUM_MS:-100}" \
  -o "$csv",csv -o -,txt -silent "$@" || status=$?

# A line reads "function","tag","metric",value per call,total,iterations; a
# tag may itself contain commas, so the numbers are taken from the right. The
# case is named as bench_core takes it on the command line.
echo
awk -F, '
  BEGIN { printf "%-50s %14s %12s\n", "case", "per call", "iterations" }
  NF >= 6 {
    tag = $2
    for (i = 3; i <= NF - 4; i++) tag = tag "," $i
    gsub(/"/, "", tag)
    name = $1
    gsub(/"/, "", name)
    if (tag != "") name = name ":" tag
    metric = $(NF - 3); gsub(/"/, "", metric)
    if (metric == "WalltimeMilliseconds")
      printf "%-50s %11.3f us %12d\n", name, $(NF - 2) * 1000, $NF
    else
      printf "%-50s %14g %12d  (%s)\n", name, $(NF - 2), $NF, metric
  }' "$csv"
exit "$status"
