#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check's own test: a copy of the sources passes it, and each
# planted violation in a copy is refused, with the reason named.
#   tests/schichten/selbsttest.sh <source tree>
set -euo pipefail
quelle=$(cd "${1:?source tree}" && pwd)
pruefer=$quelle/scripts/schichten-pruefen.sh
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# A fresh copy of the folders the check reads (their C++ files only).
kopie() {
    rm -rf "$arbeit/baum"
    mkdir -p "$arbeit/baum"
    (cd "$quelle" && find app ablaeufe mainwindow options standardseditor widgets system \
        settings core platform -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) \
        -print0 | tar -c --null -T - -f -) | tar -x -C "$arbeit/baum" -f -
}

fehler=0
kopie
if ! "$pruefer" "$arbeit/baum" >/dev/null 2>"$arbeit/aus"; then
    echo "FAIL: the unchanged copy is refused:" >&2
    cat "$arbeit/aus" >&2
    exit 1
fi

# name | file to plant in | line to add at its top | a word the refusal names
while IFS='|' read -r name datei zeile erwartet; do
    kopie
    mkdir -p "$(dirname "$arbeit/baum/$datei")"
    { echo "$zeile"; cat "$arbeit/baum/$datei" 2>/dev/null || true; } >"$arbeit/neu"
    mv "$arbeit/neu" "$arbeit/baum/$datei"
    if "$pruefer" "$arbeit/baum" >/dev/null 2>"$arbeit/aus"; then
        echo "FAIL: $name passed the check" >&2
        fehler=1
    elif ! grep -q -- "$erwartet" "$arbeit/aus"; then
        echo "FAIL: $name refused for another reason:" >&2
        cat "$arbeit/aus" >&2
        fehler=1
    else
        echo "ok: $name refused: $(head -n 1 "$arbeit/aus")"
    fi
done <<'FAELLE'
an implementation included from the main window|mainwindow/form1.cpp|#include "platform/x11/x11hotkey.h"|only the program
an interface header including an X11 header|platform/fensterverwaltung.h|#include <xcb/xcb.h>|only platform/x11/
an interface header including an implementation|platform/zwischenablage.h|#include "platform/x11/x11zwischenablage.h"|only the program
an indented include up a layer|core/normieren.cpp|  #  include "settings/globalevariablen.h"|core/ may not reach settings/
a new X11 header included from system|system/hotkey.cpp|#include "platform/x11/x11neu.h"|only the program
xcb included outside the X11 folder|system/trayicon.cpp|#include <xcb/xcb.h>|only platform/x11/
Qt GUI included by the POSIX folder|platform/posix/sperrdateien.cpp|#include <QWidget>|Qt Core alone
the POSIX folder building on the Qt GUI pieces|platform/posix/sperrdateien.cpp|#include "platform/qt/qtmeldungen.h"|only the program
a backend including another backend|platform/portal/portalhotkey.cpp|#include "platform/x11/x11verbindung.h"|only the program
a POSIX header in the store of every platform|platform/qsettings/qsettingsspeicher.cpp|#include <unistd.h>|platform/qsettings/ builds on Qt Core alone
a system folder's header in the store of every platform|platform/qsettings/eigeneablage.cpp|#include <sys/stat.h>|platform/qsettings/ builds on Qt Core alone
Qt GUI in the store of every platform|platform/qsettings/eigeneablage.cpp|#include <QWidget>|platform/qsettings/ builds on Qt Core alone
the store of every platform building on the POSIX folder|platform/qsettings/qsettingsspeicher.cpp|#include "platform/posix/dateisicherheit.h"|only the program
an interface building on the store of every platform|platform/einstellungsspeicher.h|#include "platform/qsettings/qsettingsablage.h"|only the program
a window building on the store of every platform|mainwindow/form1.cpp|#include "platform/qsettings/qsettingsspeicher.h"|only the program
FAELLE
exit "$fehler"
