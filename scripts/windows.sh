#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows leg: builds the program for Windows (preset "windows",
# build-windows/) with its portable folder, zip and installer, and runs its
# tests under Wine. It needs a Qt 6.4.2 built for Windows with MinGW-w64,
# looked for in this order:
#   1. $TARVO_QT_MINGW: the Qt's folder, or an archive of it (.tar.xz)
#   2. the cache folder scripts/qt-mingw.sh builds it into
#      (${XDG_CACHE_HOME:-~/.cache}/tarvo-linkgenerator/qt-6.4.2-mingw-w64-x86_64)
#   3. the archive /work/shared/toolchains/qt-6.4.2-mingw-w64-x86_64.tar.xz
#   4. the same archive in ../shared/toolchains/ beside the repository
# An archive is unpacked into the cache folder (once). Without any, the leg is
# skipped, and says so: scripts/qt-mingw.sh builds one (about an hour).
#   scripts/windows.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

name=qt-6.4.2-mingw-w64-x86_64
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarvo-linkgenerator
qt=
archiv=
if [ -n "${TARVO_QT_MINGW:-}" ]; then
    if [ -d "$TARVO_QT_MINGW" ]; then
        qt=$TARVO_QT_MINGW
    elif [ -f "$TARVO_QT_MINGW" ]; then
        archiv=$TARVO_QT_MINGW
    else
        echo "TARVO_QT_MINGW is neither a folder nor an archive: $TARVO_QT_MINGW" >&2
        exit 1
    fi
elif [ -d "$cache/$name/lib/cmake/Qt6" ] && [ ! -e "$cache/$name.archiv" ]; then
    qt=$cache/$name # built by scripts/qt-mingw.sh
else
    for a in "/work/shared/toolchains/$name.tar.xz" "../shared/toolchains/$name.tar.xz"; do
        if [ -f "$a" ]; then
            archiv=$(cd "$(dirname "$a")" && pwd)/$(basename "$a")
            break
        fi
    done
fi

if [ -n "$archiv" ]; then
    # Unpacked once per archive; the stamp names the archive it came from.
    stempel="$(stat -c '%n %s %Y' "$archiv")"
    qt=$cache/$name
    if [ ! -d "$qt/lib/cmake/Qt6" ] || [ "$(cat "$cache/$name.archiv" 2>/dev/null)" != "$stempel" ]; then
        echo "Unpacking $archiv into $cache"
        mkdir -p "$cache"
        rm -rf "$qt" "$cache/$name.entpacken"
        mkdir "$cache/$name.entpacken"
        tar -xJf "$archiv" -C "$cache/$name.entpacken"
        mv "$cache/$name.entpacken/$name" "$qt"
        rm -rf "$cache/$name.entpacken"
        echo "$stempel" >"$cache/$name.archiv"
    fi
fi

if [ -z "$qt" ]; then
    echo "SKIPPED: the Windows leg (build and tests under Wine): no Qt for Windows found" \
        "(set TARVO_QT_MINGW, or build one with scripts/qt-mingw.sh)."
    exit 0
fi
echo "Windows leg with the Qt at $qt"

scripts/install-deps.sh windows
export TARVO_QT_MINGW=$qt
cmake --preset windows -DTARVO_QT_MINGW="$qt" >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
ctest --preset windows --parallel "$(nproc)" "$@"
