#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What writing the settings costs: how often a run replaces the settings file
# (and syncs it to disk), and how long the end of a run takes from Alt+F4 to
# the end of the process, which is mostly the exit save. Three files: none
# (a first run), the usual one (what earlier runs left, five addresses in the
# history) and the usual one with 20 MB more (a section of another program's
# 20,000 keys of 1,000 characters each). Every run starts, waits for its
# window, types an address, keeps it (Enter) and ends with Alt+F4, on a
# private Xvfb with openbox.
#
#   bench/einstellungen.sh [PROGRAM...]
#
# Without arguments it builds and measures build-bench/tarvo-linkgenerator;
# several programs are measured in the same rounds, the way to compare two
# versions. BENCH_RUNS (default 5) timed runs per program and file; the
# replacements are counted in one more run under strace (which slows it, so
# it is not timed).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v strace >/dev/null || scripts/install-deps.sh
programme=("$@")
if [ ${#programme[@]} -eq 0 ]; then
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target tarvo-linkgenerator --parallel "$(nproc)" >/dev/null
    programme=(build-bench/tarvo-linkgenerator)
fi
for i in "${!programme[@]}"; do
    programme[$i]=$(realpath "${programme[$i]}")
done

export E2E_NAME=bench-einstellungen
source tests/e2e/harness.sh
e2e_start_x
runs=${BENCH_RUNS:-5}
adresse=www.example.org

# The usual file: what five runs with an address each leave behind.
export TARVO_BIN=${programme[0]}
for n in 1 2 3 4 5; do
    e2e_start_app
    e2e_type "www.lauf$n.example.org"
    e2e_key Return
    e2e_stop_app
done
cp "$E2E_SETTINGS_FILE" "$E2E_TMP/ueblich.conf"
{
    cat "$E2E_TMP/ueblich.conf"
    echo
    echo '[Ballast]'
    zeile=$(head -c 1000 /dev/zero | tr '\0' x)
    for n in $(seq -w 0 19999); do
        echo "eintrag$n=$zeile"
    done
} >"$E2E_TMP/gross.conf"

fenster() {
    E2E_WID=$(xdotool search --onlyvisible --name "^${E2E_TITLE//./\\.}\$" 2>/dev/null | head -n 1)
    [ -n "$E2E_WID" ]
}

# The settings of one of the three cases in place.
vorbereiten() {  # CASE
    rm -rf "$(dirname "$E2E_SETTINGS_FILE")"
    if [ "$1" != erster ]; then
        mkdir -m 700 "$(dirname "$E2E_SETTINGS_FILE")"
        cp "$E2E_TMP/$1.conf" "$E2E_SETTINGS_FILE"
        chmod 600 "$E2E_SETTINGS_FILE"
    fi
}

# One run: prints "ms-to-window ms-from-Alt+F4-to-end"; with a log file, the
# program runs under strace and the log holds its renames and syncs, with
# the moment of Alt+F4 written last.
lauf() {  # PROGRAM [STRACE-LOG]
    local start ende fenster_ms pid
    start=${EPOCHREALTIME/./}
    if [ -n "${2-}" ]; then
        # The main thread alone, which writes the settings: no call of
        # another thread comes between a call and its result in the log.
        strace -ttt -e trace=rename,renameat,renameat2,fsync,fdatasync -o "$2" \
            "$1" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
    else
        QT_QPA_PLATFORM=xcb "$1" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
    fi
    pid=$!
    e2e_wait_for --timeout 120 fenster
    fenster_ms=$(( (${EPOCHREALTIME/./} - start) / 1000 ))
    timeout 10 xdotool windowactivate --sync "$E2E_WID" >/dev/null 2>&1 || true
    e2e_type "$adresse"
    e2e_key Return
    # The markup on the clipboard: the typing has been handled.
    e2e_wait_for _e2e_clip_is "<a href=\"http://$adresse\" target=\"_blank\">http://$adresse</a>"
    start=${EPOCHREALTIME/./}
    [ -z "${2-}" ] || echo "alt+f4 ${start:0:-6}.${start: -6}" >"$2.zeit"
    xdotool key --clearmodifiers alt+F4
    wait "$pid"
    ende=${EPOCHREALTIME/./}
    echo "$fenster_ms $(( (ende - start) / 1000 ))"
}

median() {  # FILE COLUMN
    cut -d' ' -f"$2" "$1" | sort -n | awk '{w[NR] = $1} END {print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2}'
}

# Renames of the settings file and syncs, over the whole run and from Alt+F4.
zaehlen() {  # STRACE-LOG
    local grenze
    read -r _ grenze <"$1.zeit"
    awk -v g="$grenze" '
        /TarvoLinkGenerator\.conf"\) = 0$/ && /rename/ {e++; if ($1 >= g) ee++}
        /fsync\(|fdatasync\(/ && / = 0$/ {s++; if ($1 >= g) se++}
        END {printf "%d %d %d %d\n", e, ee, s, se}' "$1"
}

printf '%-12s %-40s %8s %8s %10s %12s %10s\n' Datei Programm Ersetzt "im Ende" Syncs "Fenster ms" "Ende ms"
for fall in erster ueblich gross; do
    for i in "${!programme[@]}"; do
        : >"$E2E_TMP/zeiten$i"
        for _ in $(seq "$runs"); do
            vorbereiten "$fall"
            lauf "${programme[$i]}" >>"$E2E_TMP/zeiten$i"
        done
        vorbereiten "$fall"
        lauf "${programme[$i]}" "$E2E_TMP/strace$i.log" >/dev/null
        read -r ersetzt ersetztEnde syncs syncsEnde < <(zaehlen "$E2E_TMP/strace$i.log")
        name=${programme[$i]}
        [ "${#name}" -le 40 ] || name=...${name: -37}
        printf '%-12s %-40s %8s %8s %10s %12s %10s\n' "$fall" "$name" \
            "$ersetzt" "$ersetztEnde" "$syncs/$syncsEnde" \
            "$(median "$E2E_TMP/zeiten$i" 1)" "$(median "$E2E_TMP/zeiten$i" 2)"
        e2e_assert_setting history0 "$adresse"
    done
done
e2e_pass
