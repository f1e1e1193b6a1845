#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets into build-fuzz/ with clang (the preset "fuzz" of
# CMakePresets.json), replays every checked-in input of tests/fuzz/korpus/,
# then fuzzes each target for SECONDS (default 600), as many at a time as
# there are processors. New
# inputs go to build-fuzz/korpus/<target>, findings to build-fuzz/funde/.
# Exits non-zero when any target found something.
#   tests/fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."

sekunden=${1:-600}
shift || true
alle=(codeerzeugen smiley textlist linkstandards schluessel inidatei textformen)
if [ $# -gt 0 ]; then ziele=("$@"); else ziele=("${alle[@]}"); fi

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" >/dev/null

# A report of undefined behaviour or a leak ends the run like a crash.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
if [ -x /usr/bin/llvm-symbolizer-14 ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
fi

mkdir -p build-fuzz/protokolle build-fuzz/funde
# One target: its checked-in inputs replayed, then fuzzed. What it found goes
# to stdout, its line of the summary to build-fuzz/protokolle/<target>.zeile;
# non-zero when it found something.
ziel_pruefen() {
  local ziel=$1 programm seeds arbeit protokoll status ausfuehrungen letzte cov ft korpus befund fund
  programm=build-fuzz/fuzz_$ziel
  seeds=tests/fuzz/korpus/$ziel
  arbeit=build-fuzz/korpus/$ziel
  protokoll=build-fuzz/protokolle/$ziel.log
  mkdir -p "$arbeit"

  # Every checked-in input once, each on its own, so that a regression names
  # its file.
  dateien=("$seeds"/*)
  if ! "$programm" "${dateien[@]}" >"$protokoll.wiederholung" 2>&1; then
    echo "fuzz_$ziel: a checked-in input fails:"
    grep -E 'Running:|Eigenschaft verletzt|ERROR|runtime error' "$protokoll.wiederholung" | tail -n 8
    printf '%-14s replay of %s FAILED\n' "$ziel" "$seeds" >"build-fuzz/protokolle/$ziel.zeile"
    return 1
  fi

  status=0
  "$programm" "$arbeit" "$seeds" \
    -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2560 \
    -dict=tests/fuzz/woerter.dict -print_final_stats=1 \
    -artifact_prefix="build-fuzz/funde/$ziel-" >"$protokoll" 2>&1 || status=$?

  ausfuehrungen=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll" | tail -n 1)
  letzte=$(grep -E '^#[0-9]+' "$protokoll" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$letzte")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$letzte")
  korpus=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$letzte")
  if [ "$status" -eq 0 ]; then
    befund="no findings"
  else
    fund=$(sed -n "s/.*Test unit written to //p" "$protokoll" | tail -n 1)
    befund="FINDING ${fund:-(see $protokoll)}"
    echo "fuzz_$ziel found something (exit $status):"
    grep -E -A12 'Eigenschaft verletzt|^==[0-9]+==ERROR|runtime error' "$protokoll" | head -n 40 || true
    echo "Reproduce: $programm ${fund:-<input>}; keep it as $seeds/regression-<name>."
  fi
  printf '%-14s %ss  executions %-10s cov %-5s ft %-6s corpus %-6s %s\n' \
    "$ziel" "$sekunden" "${ausfuehrungen:-?}" "${cov:-?}" "${ft:-?}" "${korpus:-?}" "$befund" \
    >"build-fuzz/protokolle/$ziel.zeile"
  return "$status"
}

# As many targets at a time as there are processors, each fuzzing on one.
fehler=0
laufend=0
for ziel in "${ziele[@]}"; do
  if [ "$laufend" -ge "$(nproc)" ]; then
    wait -n || fehler=1
    laufend=$((laufend - 1))
  fi
  ziel_pruefen "$ziel" &
  laufend=$((laufend + 1))
done
while [ "$laufend" -gt 0 ]; do
  wait -n || fehler=1
  laufend=$((laufend - 1))
done
zusammenfassung=()
for ziel in "${ziele[@]}"; do
  zusammenfassung+=("$(cat "build-fuzz/protokolle/$ziel.zeile")")
done

echo "Fuzzing (logs in build-fuzz/protokolle/):"
printf '  %s\n' "${zusammenfassung[@]}"
exit "$fehler"
