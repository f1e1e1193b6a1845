#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes follow the layers of the program: a folder includes
# only from itself and the folders below it, so that no include runs back up
# a layer and no two folders depend on each other; and that the X11 and Qt
# implementations of the platform are included by the program alone.
#   scripts/schichten-pruefen.sh
set -euo pipefail
cd "$(dirname "$0")/.."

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
# Headers of the platform's implementations on X11, Qt's GUI and D-Bus.
nur_fuer_app='^platform/(x11[a-z]*|qtmeldungen|portalhotkey|hotkeyverbund|beendigungssignale|schriftenvorladen)\.h$'

fehler=0
for ordner in "${!darf[@]}"; do
    while IFS=: read -r datei _ ziel; do
        ziel=${ziel#*\"}
        ziel=${ziel%%\"*}
        oben=${ziel%%/*}
        [ "$oben" != "$ziel" ] || continue # an include without a folder
        if [ "$oben" != "$ordner" ] && [[ " ${darf[$ordner]} " != *" $oben "* ]]; then
            [ -n "${darf[$oben]+x}" ] || continue # not a folder of the program
            echo "$datei includes $ziel: $ordner/ may not reach $oben/" >&2
            fehler=1
        fi
        if [[ $ziel =~ $nur_fuer_app ]] && [ "$ordner" != app ] && [ "$ordner" != platform ]; then
            echo "$datei includes $ziel: only the program (app/) uses the X11 implementations" >&2
            fehler=1
        fi
    done < <(grep -Hn '^#include "' "$ordner"/*.cpp "$ordner"/*.h 2>/dev/null || true)
done
[ "$fehler" -eq 0 ] && echo "ok: every include follows the layers"
exit "$fehler"
