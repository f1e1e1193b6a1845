#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to the mapped window and resident memory after start-up, of
# the program and of a minimal Qt Widgets program (bench/minimal.cpp, and its
# empty-window variant for reference), measured in one run on a
# private Xvfb with openbox: medians of BENCH_RUNS (default 10) starts each,
# alternating between them; BENCH_ROH=1 also prints every start, sorted, and
# BENCH_AUCH adds further builds to compare. The program starts as it usually
# does, from the settings a first run left behind.
#
# With BENCH_WINE=1 it measures the Windows build instead (build-windows/, the
# preset "windows", which needs a Qt for Windows, see scripts/windows.sh):
# the program from its portable folder and the minimal program cross-built
# the same way and put beside it, so that both load the same DLLs, both under
# Wine with a wineserver that stays up (a start in a running session), the
# settings restored into the registry before each start.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${BENCH_WINE:-}" ]; then
    export E2E_WINE=1
    programm=build-windows/portabel/tarvo-linkgenerator.exe
    minimal=build-windows/bench/bench_minimal.exe
    cmake --build --preset windows --target portabel bench_minimal --parallel "$(nproc)" >/dev/null
else
    programm=build-bench/tarvo-linkgenerator
    minimal=build-bench/bench/bench_minimal
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target tarvo-linkgenerator bench_minimal --parallel "$(nproc)" >/dev/null
fi

export E2E_NAME=bench-startup
source tests/e2e/harness.sh
e2e_start_x
runs=${BENCH_RUNS:-10}
if [ -n "${BENCH_WINE:-}" ]; then
    "$(wine_server)" -p
    cp -r "$(dirname "$programm")" "$E2E_TMP/portabel"
    cp "$minimal" "$E2E_TMP/portabel/"
    programm=$E2E_TMP/portabel/tarvo-linkgenerator.exe
    minimal=$E2E_TMP/portabel/bench_minimal.exe
fi
export TARVO_BIN=$programm
e2e_start_app
e2e_stop_app
if [ -n "${BENCH_WINE:-}" ]; then
    _e2e_wine reg export "HKCU\\Software\\$E2E_SETTINGS_APP" \
        "$(wine_pfad "$E2E_TMP/einstellungen.reg")" /y >/dev/null 2>&1
else
    cp "$E2E_SETTINGS_FILE" "$E2E_TMP/einstellungen.conf"
fi

# The window manager maps a window's frame on the root window as soon as the
# program maps its window; xev reports that without polling anything.
mkfifo "$E2E_TMP/ereignisse"
xev -root -event substructure >"$E2E_TMP/ereignisse" 2>/dev/null &
e2e_track_pid $!
exec 5<"$E2E_TMP/ereignisse"

# One start: prints "milliseconds-to-mapped-window resident-kB cpu-ms wait-ms
# anonymous-kB", cpu and wait being the main thread's CPU time and its time
# spent runnable but waiting for a core, both up to the moment its window was
# mapped.
measure() {  # BINARY [ARGUMENT]
    local start pid end rss anon zeile cpu warten _
    if [ -n "${BENCH_WINE:-}" ]; then
        _e2e_wine regedit /S "$(wine_pfad "$E2E_TMP/einstellungen.reg")" >/dev/null 2>&1
    else
        cp "$E2E_TMP/einstellungen.conf" "$E2E_SETTINGS_FILE"
    fi
    # Whatever xev reported so far belongs to earlier starts. The pause is
    # kept short on purpose: on a virtual machine a start after a second or
    # more of idleness often meets CPUs the host has to wake first, which
    # made a third of all starts two to five times slower, whichever program
    # it was, and left the medians to chance.
    while read -r -t 0.05 -u 5 zeile; do :; done
    start=${EPOCHREALTIME/./}
    if [ -n "${BENCH_WINE:-}" ]; then
        # The Unix process of wine becomes the Windows program.
        "$(wine_programm)" "$@" </dev/null >/dev/null 2>&1 &
    else
        QT_QPA_PLATFORM=xcb "$@" </dev/null >/dev/null 2>&1 &
    fi
    pid=$!
    while read -r -u 5 zeile; do
        [[ $zeile == MapNotify* ]] && break
    done
    end=${EPOCHREALTIME/./}
    read -r cpu warten _ <"/proc/$pid/schedstat"
    # Resident memory once start-up has settled.
    sleep 0.3
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    anon=$(awk '/^RssAnon/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000 )) $rss $(( cpu / 1000000 )) $(( warten / 1000000 )) $anon"
}

# BENCH_AUCH names further builds of the program, measured in the same rounds:
# the way to compare two versions, since figures of separate runs on a shared
# machine differ by more than the versions do.
read -r -a auch <<<"${BENCH_AUCH:-}"
for _ in $(seq "$runs"); do
    measure "$minimal" >>"$E2E_TMP/minimal.txt"
    measure "$minimal" --leer >>"$E2E_TMP/leer.txt"
    measure "$programm" >>"$E2E_TMP/programm.txt"
    for i in "${!auch[@]}"; do
        measure "${auch[$i]}" >>"$E2E_TMP/auch$i.txt"
    done
done

median() {  # FILE COLUMN
    cut -d' ' -f"$2" "$1" | sort -n | awk '{w[NR] = $1} END {print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2}'
}
verhaeltnis() {  # A B
    awk "BEGIN {printf \"%.2f\", $1 / $2}"
}
mt=$(median "$E2E_TMP/minimal.txt" 1); mr=$(median "$E2E_TMP/minimal.txt" 2)
pt=$(median "$E2E_TMP/programm.txt" 1); pr=$(median "$E2E_TMP/programm.txt" 2)
lt=$(median "$E2E_TMP/leer.txt" 1); lr=$(median "$E2E_TMP/leer.txt" 2)
echo "start-up to mapped window: program ${pt} ms, minimal ${mt} ms, ratio $(verhaeltnis "$pt" "$mt")"
echo "resident memory:           program ${pr} kB, minimal ${mr} kB, ratio $(verhaeltnis "$pr" "$mr")"
if [ -n "${BENCH_WINE:-}" ]; then
    # Wine maps libraries of its own into a process as it needs them (the
    # minimal program's window has it load Mesa's software OpenGL): the
    # memory the program itself allocated tells more.
    pa=$(median "$E2E_TMP/programm.txt" 5); ma=$(median "$E2E_TMP/minimal.txt" 5)
    echo "  of it anonymous:         program ${pa} kB, minimal ${ma} kB, ratio $(verhaeltnis "$pa" "$ma")"
fi
echo "for reference, an empty window: ${lt} ms (ratio $(verhaeltnis "$pt" "$lt")), ${lr} kB (ratio $(verhaeltnis "$pr" "$lr"))"
zeigen() {  # NAME FILE
    echo "$1: $(median "$2" 1) ms, main thread $(median "$2" 3) ms on a core and $(median "$2" 4) ms waiting for one; $(median "$2" 2) kB resident (ratio to minimal $(verhaeltnis "$(median "$2" 2)" "$mr"))"
    if [ -n "${BENCH_ROH:-}" ]; then
        echo "  every start, sorted: $(cut -d' ' -f1 "$2" | sort -n | tr '\n' ' ')"
    fi
}
zeigen minimal "$E2E_TMP/minimal.txt"
zeigen "empty window" "$E2E_TMP/leer.txt"
zeigen program "$E2E_TMP/programm.txt"
for i in "${!auch[@]}"; do
    zeigen "${auch[$i]}" "$E2E_TMP/auch$i.txt"
done
e2e_assert_eq "$(wc -l <"$E2E_TMP/programm.txt")" "$runs" "starts measured"
e2e_pass
