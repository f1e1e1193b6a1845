#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt that the Windows build needs: Qt 6.4.2 (qtbase: Core, Gui,
# Widgets, Network, Xml, Test, the windows and offscreen platform plugins, the
# styles, the image formats) for 64-bit Windows, with Debian 12's MinGW-w64
# cross compiler (posix threads, which Qt needs), from Debian's own qt6-base
# source package: the version of the host's Qt, whose moc, rcc and uic the
# cross build runs. About an hour on two cores; scripts/windows.sh and the
# preset "windows" find the result without further setting.
#   scripts/qt-mingw.sh [PREFIX]
# PREFIX: where Qt goes (default: the cache folder the build looks in,
# ${XDG_CACHE_HOME:-~/.cache}/tarvo-linkgenerator/qt-6.4.2-mingw-w64-x86_64);
# the sources and the build tree go beside it (PREFIX.bau, removed at the end).
# Left out: OpenGL, SQL, D-Bus, print support, Concurrent, OpenSSL and the
# pen-tablet input, whose header Debian's source does not carry.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
name=qt-6.4.2-mingw-w64-x86_64
prefix=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvo-linkgenerator/$name}
prefix=$(mkdir -p "$prefix" && cd "$prefix" && pwd)
arbeit=$prefix.bau
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "A Qt for Windows is at $prefix already (remove it to build it again)."
    exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
"$quelle/scripts/install-deps.sh" windows
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    mingw-w64-tools cmake ninja-build xz-utils dpkg-dev >/dev/null

# Source packages need a deb-src entry beside the deb one.
if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    $SUDO apt-get update -qq
fi
mkdir -p "$arbeit"
cd "$arbeit"
if [ ! -d qtbase-everywhere-src-6.4.2 ]; then
    apt-get source --download-only qt6-base=6.4.2+dfsg-10 2>/dev/null ||
        apt-get source --download-only qt6-base
    tar xf qt6-base_6.4.2+dfsg.orig.tar.xz
fi

# Debian's source drops the WinTab header (its licence is not free): pen
# tablets are left out of the platform plugins, the only users of it.
plugin=qtbase-everywhere-src-6.4.2/src/plugins/platforms/windows
mit_wintab=$(grep -ln "QT_CONFIG(tabletevent)" "$plugin"/*.cpp "$plugin"/*.h 2>/dev/null || true)
[ -z "$mit_wintab" ] ||
    sed -i 's/QT_CONFIG(tabletevent)/0 \/* no WinTab header in this source *\//g' $mit_wintab
for liste in "$plugin/CMakeLists.txt" "$plugin/../direct2d/CMakeLists.txt"; do
    python3 - "$liste" <<'PY'
import re, sys
p = sys.argv[1]
s = open(p).read()
s = re.sub(r"qt_internal_extend_target\(\w+ CONDITION QT_FEATURE_tabletevent\n(?:.*\n)*?\)\n", "", s)
open(p, "w").write(s)
PY
done
# With OpenGL off, Qt 6.4.2 still turns dynamicgl on, and the windows plugin
# then reaches for GL classes that were not built.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$plugin/qwindowswindow.cpp"

# Qt's own build through the project's toolchain file, pointed at no Qt.
cat >mingw.cmake <<'TC'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TC
mkdir -p bau
cd bau
cmake -G Ninja ../qtbase-everywhere-src-6.4.2 \
    -DCMAKE_TOOLCHAIN_FILE="$arbeit/mingw.cmake" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF -DINPUT_libb2=qt \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_doubleconversion=OFF
ninja -j"$(nproc)"
cmake --install .

# Relocatable: Qt's toolchain file finds the cross toolchain file beside it,
# so that the folder also serves its own bin/qt-cmake wherever it lies.
cp "$arbeit/mingw.cmake" "$prefix/lib/cmake/Qt6/mingw-w64-x86_64.cmake"
sed -i "s|set(__qt_initially_configured_toolchain_file \"$arbeit/mingw.cmake\")|set(__qt_initially_configured_toolchain_file \"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake\")|" \
    "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} \;
rm -rf "$prefix/doc" "$arbeit"
echo "Qt for Windows built: $prefix"
