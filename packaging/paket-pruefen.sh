#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and installs it on a clean Debian 12 made with
# debootstrap (minbase), with nothing but what the package declares. There it
# looks the icon of the desktop entry up through the icon theme, starts the
# program the way a desktop does, from the entry's Exec line, on an Xvfb,
# waits for its window (with the entry's StartupWMClass) and ends it.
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
# A reused chroot may hold an earlier build of the same version, which apt
# would keep.
if im dpkg -s tarvo-linkgenerator >/dev/null 2>&1; then im dpkg --purge tarvo-linkgenerator >/dev/null; fi
# The package with what it declares; Xvfb and xdotool only to see it start,
# GLib's gio to launch the desktop entry as GNOME and others do.
im env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$paket")" xvfb xdotool libglib2.0-bin >/dev/null
im dpkg -s tarvo-linkgenerator | grep -E '^(Status|Version|Depends):'
eintrag=/usr/share/applications/tarvo-linkgenerator.desktop
test -f "$ziel$eintrag"
schluessel() { sed -n "s/^$1=//p" "$ziel$eintrag" | head -n 1; }

# The icon as a desktop finds it (by the freedesktop icon theme rules): the
# entry's Icon name in the directories that the index of the hicolor theme,
# which every theme falls back to, lists, below each base directory. Every
# icon the package installs must be found so, or some size would never show.
symbol=$(schluessel Icon)
index=$ziel/usr/share/icons/hicolor/index.theme
test -f "$index" || { echo "FAIL: no hicolor icon theme (index.theme) on the system" >&2; exit 1; }
mapfile -t verzeichnisse < <(sed -n 's/^\(Scaled\)\{0,1\}Directories=//p' "$index" | tr ',' '\n' | sed '/^$/d')
gefunden=()
for basis in /root/.icons /usr/local/share/icons /usr/share/icons; do
    for verzeichnis in "${verzeichnisse[@]}"; do
        for endung in png svg xpm; do
            datei=$basis/hicolor/$verzeichnis/$symbol.$endung
            [ -f "$ziel$datei" ] && gefunden+=("$datei")
        done
    done
done
if [ ${#gefunden[@]} -eq 0 ]; then
    echo "FAIL: the icon theme has no icon \"$symbol\"" >&2
    exit 1
fi
printf 'Icon "%s" found through the theme: %s\n' "$symbol" "${gefunden[*]}"
while IFS= read -r datei; do
    printf '%s\n' "${gefunden[@]}" | grep -qxF -- "$datei" ||
        { echo "FAIL: $datei lies where the icon theme does not look" >&2; exit 1; }
done < <(im dpkg -L tarvo-linkgenerator | grep -E '^/usr/share/icons/.*\.(png|svg|xpm)$')

# Started from the desktop entry: gio expands its Exec line and finds the
# program on PATH, as a menu or launcher would. The window must carry the
# entry's StartupWMClass, by which the desktop ties it to the entry.
im env EINTRAG="$eintrag" KLASSE="$(schluessel StartupWMClass)" sh -c '
    export XDG_CONFIG_HOME=/tmp/konfig XDG_RUNTIME_DIR=/tmp/laufzeit
    # Nothing left from an earlier run in a reused chroot may pass for this one.
    rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" /tmp/anzeige
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    # A free display of its own: X servers of the host share the socket names.
    Xvfb -displayfd 3 -nolisten tcp 3>/tmp/anzeige >/tmp/xvfb.log 2>&1 &
    x=$!
    for _ in $(seq 100); do [ -s /tmp/anzeige ] && break; sleep 0.1; done
    export DISPLAY=:$(cat /tmp/anzeige)
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
    echo "Exec line: $(sed -n "s/^Exec=//p" "$EINTRAG")"
    gio launch "$EINTRAG" >/tmp/programm.log 2>&1
    fenster=
    for _ in $(seq 100); do
        fenster=$(xdotool search --onlyvisible --classname "^$KLASSE\$" 2>/dev/null | head -n 1)
        [ -n "$fenster" ] && xdotool getwindowname "$fenster" | grep -q "^Tarvo Linkgenerator" && break
        fenster=
        sleep 0.1
    done
    ok=1
    if [ -n "$fenster" ]; then
        p=$(xdotool getwindowpid "$fenster")
        echo "Window $fenster of process $p: $(readlink "/proc/$p/exe")"
        [ "$(readlink "/proc/$p/exe")" = /usr/bin/tarvo-linkgenerator ] && ok=0
        # SIGTERM ends it with its exit save, which writes the settings.
        kill "$p"
        for _ in $(seq 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    else
        echo "no window of class $KLASSE appeared"
    fi
    kill $x 2>/dev/null
    cat /tmp/programm.log
    [ $ok = 0 ] && test -s "$XDG_CONFIG_HOME/TarvoLinkGenerator/TarvoLinkGenerator.conf"
'
echo "PASS: $(basename "$paket") installs on a clean Debian 12, its icon is found through the" \
    "icon theme, and its desktop entry starts it"
