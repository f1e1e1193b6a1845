#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and installs it on a clean Debian 12 made with
# debootstrap (minbase), with nothing but what the package declares, then
# starts the installed program on an Xvfb inside it and waits for its window.
# Needs root and network access to the Debian mirror; takes a few minutes.
#   packaging/paket-pruefen.sh [CHROOT-DIRECTORY]
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-/tmp/tarvo-paket-chroot}
spiegel=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

scripts/install-deps.sh
dpkg-query -W -f='${Status}\n' debootstrap 2>/dev/null | grep -q '^install ok installed$' ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap; }
scripts/build.sh
(cd build && cpack -G DEB >/dev/null)
paket=$(ls -t build/tarvo-linkgenerator_*.deb | head -n1)

aufraeumen() {
    for m in proc dev/pts dev sys; do umount "$ziel/$m" 2>/dev/null || true; done
}
trap aufraeumen EXIT

if [ ! -x "$ziel/usr/bin/apt-get" ]; then
    rm -rf "$ziel"
    debootstrap --variant=minbase bookworm "$ziel" "$spiegel"
fi
mount -t proc proc "$ziel/proc"
mount --bind /dev "$ziel/dev"
mount --bind /dev/pts "$ziel/dev/pts"
mount -t sysfs sys "$ziel/sys"
cp /etc/resolv.conf "$ziel/etc/resolv.conf"
cp "$paket" "$ziel/tmp/"

im() { chroot "$ziel" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
im apt-get update -qq
# The package with what it declares; Xvfb and xdotool only to see it start.
im env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$paket")" xvfb xdotool >/dev/null
im dpkg -s tarvo-linkgenerator | grep -E '^(Status|Version|Depends):'
test -f "$ziel/usr/share/applications/tarvo-linkgenerator.desktop"
test -f "$ziel/usr/share/icons/hicolor/48x48/apps/tarvo-linkgenerator.png"
test -f "$ziel/usr/share/icons/hicolor/scalable/apps/tarvo-linkgenerator.svg"

im sh -c '
    export XDG_CONFIG_HOME=/tmp/konfig XDG_RUNTIME_DIR=/tmp/laufzeit
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    Xvfb :7 -nolisten tcp >/tmp/xvfb.log 2>&1 &
    x=$!
    export DISPLAY=:7
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
    tarvo-linkgenerator >/tmp/programm.log 2>&1 &
    p=$!
    ok=1
    for _ in $(seq 100); do
        if xdotool search --onlyvisible --name "^Tarvo Linkgenerator" >/dev/null 2>&1; then ok=0; break; fi
        sleep 0.1
    done
    kill $p $x 2>/dev/null
    wait $p 2>/dev/null
    cat /tmp/programm.log
    [ $ok = 0 ] && test -s "$XDG_CONFIG_HOME/TarvoLinkGenerator/TarvoLinkGenerator.conf"
'
echo "PASS: $(basename "$paket") installs on a clean Debian 12 and its window appears"
