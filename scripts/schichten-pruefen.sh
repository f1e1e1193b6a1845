#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes follow the layers of the program:
#  - a folder includes only from itself and the folders below it, so that no
#    include runs back up a layer and no two folders depend on each other;
#  - the platform's implementations (every folder under platform/) are
#    included by the program (app/) alone, and by nothing in platform/ but
#    their own folder; a window system's folder may build on platform/qt/,
#    the plain-Qt pieces they share, and every implementation on
#    platform/qsettings/, the settings store of every platform;
#  - the system headers of a window system are included only by its folder
#    (xcb and Xlib by platform/x11/, windows.h by platform/windows/,
#    wayland-client by platform/wayland/), platform/posix/ includes nothing
#    of Qt's GUI, and platform/qsettings/ nothing but Qt Core, the C++
#    library and the program's own headers.
# Every form of include is read, indented or with spaces after the "#".
#   scripts/schichten-pruefen.sh [source tree]     (default: this repository)
set -euo pipefail
wurzel=${1:-"$(dirname "$0")/.."}
cd "$wurzel"

# Each folder and the folders it may include from, besides itself.
declare -A darf=(
    [app]="ablaeufe mainwindow options standardseditor widgets system settings platform core"
    [ablaeufe]="mainwindow options standardseditor widgets system settings platform core"
    [mainwindow]="widgets system settings platform core"
    [options]="widgets system settings platform core"
    [standardseditor]="widgets system settings platform core"
    [widgets]="system settings platform core"
    [system]="settings platform core"
    [settings]="platform core"
    [core]=""
    [platform]=""
)

# The system headers of each window system, and the folder that alone may use them.
declare -A fremdkopf=(
    ['^(xcb|X11)/']=platform/x11
    ['^(windows|winuser|windef|shellapi|shlobj)\.h$']=platform/windows
    ['^wayland-']=platform/wayland
)

# The headers of Qt's GUI modules that Qt Core does not have, by the names the
# program includes them by (<QWidget>, <QtWidgets/QWidget>).
declare -A qt_gui=()
for modul in QtGui QtWidgets; do
    for d in /usr/include/*/qt6/$modul /usr/include/qt6/$modul; do
        [ -d "$d" ] || continue
        for k in "$d"/*; do
            k=${k##*/}
            [ -e "${d%/*}/QtCore/$k" ] || qt_gui[$k]=1
        done
    done
done

fehler=0
melden() {
    echo "$1" >&2
    fehler=1
}

# file:line:target for every include in the folder's own files (not in its
# sub-folders, which are folders of their own).
includes() {
    local ordner=$1
    find "$ordner" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 |
        xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
        sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1:\2:\3/'
}

pruefen() {
    local ordner=$1 datei nr ziel oben
    while IFS=: read -r datei nr ziel; do
        # The window systems' own headers.
        for muster in "${!fremdkopf[@]}"; do
            if [[ $ziel =~ $muster ]] && [ "$ordner" != "${fremdkopf[$muster]}" ]; then
                melden "$datei:$nr includes <$ziel>: only ${fremdkopf[$muster]}/ uses it"
            fi
        done
        if [ "$ordner" = platform/posix ] && [ -n "${qt_gui[${ziel#Qt*/}]+x}" ]; then
            melden "$datei:$nr includes $ziel: platform/posix/ builds on Qt Core alone"
        fi
        # The store every platform links: no system's header (a header file
        # outside the program's folders), nothing of Qt's GUI.
        if [ "$ordner" = platform/qsettings ] &&
            { [ -n "${qt_gui[${ziel#Qt*/}]+x}" ] ||
                { [[ $ziel == *.h ]] && [ -z "${darf[${ziel%%/*}]+x}" ]; }; }; then
            melden "$datei:$nr includes $ziel: platform/qsettings/ builds on Qt Core alone, for every platform"
        fi
        oben=${ziel%%/*}
        [ "$oben" != "$ziel" ] || continue # an include without a folder
        [ -n "${darf[$oben]+x}" ] || continue # not a folder of the program
        # An implementation of the platform: its folder is platform/<name>/.
        if [[ $ziel =~ ^platform/[^/]+/ ]]; then
            local eigen=${ziel%/*}
            if [ "$eigen" = platform/qt ] && [[ $ordner == platform/* ]] &&
                [ "$ordner" != platform ] && [ "$ordner" != platform/posix ]; then
                continue
            fi
            if [ "$eigen" = platform/qsettings ] && [[ $ordner == platform/* ]] &&
                [ "$ordner" != platform ]; then
                continue
            fi
            if [ "$ordner" != app ] && [ "$ordner" != "$eigen" ]; then
                melden "$datei:$nr includes $ziel: only the program (app/) uses the implementations in $eigen/"
            fi
            continue
        fi
        local von=${ordner%%/*}
        if [ "$oben" != "$von" ] && [[ " ${darf[$von]} " != *" $oben "* ]]; then
            melden "$datei:$nr includes $ziel: $von/ may not reach $oben/"
        fi
    done < <(includes "$ordner")
}

for ordner in "${!darf[@]}"; do
    [ -d "$ordner" ] && pruefen "$ordner"
done
for ordner in platform/*/; do
    [ -d "$ordner" ] && pruefen "${ordner%/}"
done
[ "$fehler" -eq 0 ] && echo "ok: every include follows the layers"
exit "$fehler"
