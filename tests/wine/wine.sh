#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Runs the Windows build's programs under Wine, each in a Wine prefix of its
# own: a prefix is prepared once per build tree (wineboot takes a while) and
# copied for every use, the Windows libraries linked and the rest copied, so
# that a copy costs a fraction of a second and no run sees another's registry.
#
#   tests/wine/wine.sh lauf PROGRAM.exe [ARGS...]   as CTest's emulator: runs it in a fresh
#                                                  prefix on a private Xvfb (Wine makes no
#                                                  window without a display, and Qt makes
#                                                  hidden ones even offscreen), both
#                                                  removed afterwards
#   tests/wine/wine.sh vorlage                     prepares the prefix to copy
#   source tests/wine/wine.sh                      the functions, for the end-to-end harness
#
# Environment (CTest sets it for the tests):
#   TARVO_WINE_VORLAGE  where the prepared prefix lives (default: build-windows/wine/vorlage)
#   TARVO_WINE_DLLS     folders of the DLLs the program needs, separated by ":" (Qt's
#                       bin, the MinGW runtime), for programs run from the build tree
#   WINEPREFIX          when set, lauf uses it as it is

# Wine from Debian's wine64 (its loader is not on PATH without the wine package).
wine_programm() {
    command -v wine64 2>/dev/null || command -v wine 2>/dev/null ||
        { [ -x /usr/lib/wine/wine64 ] && echo /usr/lib/wine/wine64; } || return 1
}
wine_server() {
    local wine
    wine=$(wine_programm) || return 1
    for s in "$(dirname "$wine")/wineserver" "$(dirname "$wine")/wineserver64"; do
        [ -x "$s" ] && { echo "$s"; return 0; }
    done
    command -v wineserver 2>/dev/null
}

# A Unix path as Windows programs under Wine reach it (drive Z: is /).
wine_pfad() {
    local p=${1//\//\\}
    printf 'Z:%s' "$p"
}

_wine_quelle=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
: "${TARVO_WINE_VORLAGE:=$_wine_quelle/build-windows/wine/vorlage}"

# Quiet and without pop-ups: no debug channels, no download offers for Mono
# and Gecko, no crash dialog waiting for a click.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine hands no variable beginning with QT_ to Windows programs: Qt's
# settings for the tests travel as arguments (-platform offscreen) or in the
# prefix's registry.

# Prepares the prefix to copy, once; parallel callers wait for the first.
wine_vorlage() {
    local wine server version
    wine=$(wine_programm) || { echo "wine.sh: Wine is not installed (wine64)" >&2; return 1; }
    server=$(wine_server)
    version=$("$wine" --version 2>/dev/null)
    mkdir -p "$(dirname "$TARVO_WINE_VORLAGE")"
    (
        flock 9
        if [ -f "$TARVO_WINE_VORLAGE/.fertig" ] &&
            [ "$(cat "$TARVO_WINE_VORLAGE/.fertig")" = "$version" ]; then
            exit 0
        fi
        rm -rf "$TARVO_WINE_VORLAGE"
        mkdir -p "$TARVO_WINE_VORLAGE"
        export WINEPREFIX=$TARVO_WINE_VORLAGE
        # Without a display: nothing of it may appear on anyone's screen.
        env -u DISPLAY -u WAYLAND_DISPLAY "$wine" wineboot --init >/dev/null 2>&1
        env -u DISPLAY "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
            /t REG_DWORD /d 0 /f >/dev/null 2>&1
        # Qt writes what a program without a console window logs, QtTest's
        # results among it, to the debugger, which under Wine is nowhere.
        env -u DISPLAY "$wine" reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING \
            /t REG_SZ /d 1 /f >/dev/null 2>&1
        # Qt's offscreen platform reads fonts from one folder, and Qt for
        # Windows brings none: the sans fonts the Linux build's tests find
        # through fontconfig, gathered in one, so that "Sans Serif" is DejaVu
        # Sans there as well.
        local schriften=$TARVO_WINE_VORLAGE.schriften
        rm -rf "$schriften"
        mkdir -p "$schriften"
        for f in /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold,Condensed,Condensed-Bold}.ttf \
            /usr/share/fonts/truetype/liberation/LiberationSans{,Narrow}-{Regular,Bold}.ttf; do
            [ -e "$f" ] && ln -s "$f" "$schriften/"
        done
        env -u DISPLAY "$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR \
            /t REG_SZ /d "$(wine_pfad "$schriften")" /f >/dev/null 2>&1
        "$server" -w
        echo "$version" >"$TARVO_WINE_VORLAGE/.fertig"
    ) 9>"$TARVO_WINE_VORLAGE.lock"
}

# Copies the prepared prefix to ZIEL: the Windows libraries and programs as
# links (Wine only reads them), every other file (registry, ini files) as a
# copy of its own.
wine_prefix_kopieren() {  # ZIEL
    local ziel=$1 datei
    wine_vorlage || return 1
    rm -rf "$ziel"
    cp -al "$TARVO_WINE_VORLAGE" "$ziel"
    rm -f "$ziel/.fertig"
    while IFS= read -r -d '' datei; do
        cp -p "$datei" "$datei.kopie" && mv -f "$datei.kopie" "$datei"
    done < <(find "$ziel" -type f ! -iname '*.dll' ! -iname '*.exe' ! -iname '*.sys' \
        ! -iname '*.drv' ! -iname '*.nls' ! -iname '*.ocx' ! -iname '*.cpl' ! -iname '*.acm' \
        ! -iname '*.ax' ! -iname '*.tlb' ! -iname '*.ttf' ! -iname '*.fon' -print0)
}

# WINEPATH for a program of the build tree (Qt finds its plugins beside its
# own DLLs).
wine_bibliotheken() {
    local pfade=() ordner
    IFS=':' read -r -a ordner <<<"${TARVO_WINE_DLLS:-}"
    for o in "${ordner[@]}"; do
        [ -n "$o" ] && pfade+=("$(wine_pfad "$o")")
    done
    [ ${#pfade[@]} -eq 0 ] || export WINEPATH="$(IFS=';'; echo "${pfade[*]}")"
}

# Ends every process of the prefix and its wineserver.
wine_beenden() {  # PREFIX
    local server
    server=$(wine_server) || return 0
    WINEPREFIX=$1 "$server" -k 2>/dev/null || true
    WINEPREFIX=$1 "$server" -w 2>/dev/null || true
}

# A private X server for one run: its display in DISPLAY, its pid in
# _wine_xvfb.
_wine_xvfb=
wine_xvfb_starten() {  # FOLDER
    local fd=$1/displayfd nummer= i
    : >"$fd"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fd" </dev/null \
        >"$1/xvfb.log" 2>&1 &
    _wine_xvfb=$!
    for ((i = 0; i < 200; i++)); do
        IFS= read -r nummer <"$fd" 2>/dev/null || true
        [[ $nummer =~ ^[0-9]+$ ]] && break
        kill -0 "$_wine_xvfb" 2>/dev/null || break
        sleep 0.05
    done
    [[ $nummer =~ ^[0-9]+$ ]] || { echo "wine.sh: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$nummer"
}

_wine_eigener=
_wine_aufraeumen() {
    [ -n "$_wine_eigener" ] || return 0
    wine_beenden "$_wine_eigener/prefix"
    if [ -n "$_wine_xvfb" ]; then
        kill "$_wine_xvfb" 2>/dev/null || true
        wait "$_wine_xvfb" 2>/dev/null || true
    fi
    rm -rf "$_wine_eigener"
}

_wine_lauf() {
    local wine rc=0
    wine=$(wine_programm) || { echo "wine.sh: Wine is not installed (wine64)" >&2; return 1; }
    if [ -z "${WINEPREFIX:-}" ]; then
        _wine_eigener=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-wine.XXXXXXXX")
        # Also when CTest ends the test at its timeout.
        trap _wine_aufraeumen EXIT
        trap 'exit 143' TERM
        trap 'exit 130' INT
        wine_prefix_kopieren "$_wine_eigener/prefix" || return 1
        export WINEPREFIX=$_wine_eigener/prefix
        wine_xvfb_starten "$_wine_eigener" || return 1
    fi
    wine_bibliotheken
    "$wine" "$@" || rc=$?
    return "$rc"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    case ${1:-} in
        lauf) shift; _wine_lauf "$@" ;;
        vorlage) wine_vorlage ;;
        *) echo "usage: $0 lauf PROGRAM [ARGS...] | vorlage" >&2; exit 2 ;;
    esac
fi
