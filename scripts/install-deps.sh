#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages needed to build, run and test the program;
# with "windows", those of the Windows build and its tests under Wine
# (scripts/windows.sh). Idempotent: when everything is present it only runs
# dpkg-query and returns.
#   scripts/install-deps.sh [windows]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n
  libxkbcommon-dev libgl-dev libvulkan-dev
  libxcb1-dev libxcb-keysyms1-dev libxcb-xfixes0-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation
  xvfb openbox xdotool xclip x11-utils x11-xkb-utils x11-xserver-utils xkb-data trayer
  imagemagick strace
  dbus-daemon dbus-bin
  libwayland-dev wayland-protocols
  kwin-wayland xwayland qtwayland5 xdg-desktop-portal xdg-desktop-portal-kde sway wl-clipboard
  at-spi2-core gir1.2-atspi-2.0 python3-gi qt6ct
  clang-14 libclang-rt-14-dev llvm-14
  lintian appstream appstream-compose desktop-file-utils
)
if [ "${1:-}" = windows ]; then
  packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    wine64 fonts-wine nsis
    xvfb openbox xdotool xclip x11-utils x11-xkb-utils xkb-data trayer imagemagick
    fonts-dejavu-core fonts-liberation
  )
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
