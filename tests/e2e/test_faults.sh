#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Faults around the program: a settings file replaced by random bytes, by an
# empty file or by a directory, settings nobody may read, a read-only
# settings directory, a clipboard owner that never answers and the X server
# going away. Each time the program starts, converts a typed address, and
# ends by itself without hanging; settings it cannot write it reports once,
# and the old file stays as it was.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
verzeichnis=$(dirname "$E2E_SETTINGS_FILE")

# Starts, converts an address and keeps it (Enter), ends with Alt+F4 and
# status 0. With "warnt", the settings cannot be written: the program says so
# once, in a box that is answered with OK, and ends without a second one.
arbeitet() {  # ADDRESS [warnt]
    if [ "${2-}" = warnt ]; then
        e2e_launch
        e2e_wait_window "$_E2E_APP_PID" Einstellungen
        e2e_key Return
        e2e_attach_app
    else
        e2e_start_app
    fi
    e2e_type "$1"
    e2e_wait_clip "$(e2e_markup "http://$1")"
    e2e_key Return
    e2e_stop_app
}

# A first run leaves the usual settings behind.
arbeitet www.example.org
e2e_assert_setting history0 www.example.org

head -c 4096 /dev/urandom >"$E2E_SETTINGS_FILE"
arbeitet www.zufall.example.org

: >"$E2E_SETTINGS_FILE"
arbeitet www.leer.example.org
# Read as a first start, the defaults are back.
e2e_assert_setting namestandards1 'phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]'

rm -f "$E2E_SETTINGS_FILE"
mkdir "$E2E_SETTINGS_FILE"
arbeitet www.verzeichnis.example.org warnt
arbeitet www.verzeichnis2.example.org warnt
rmdir "$E2E_SETTINGS_FILE"

# Nothing of the configuration or runtime directory may be read or written:
# the program runs as another user, the directories stay the test's own.
if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
    cat >"$E2E_TMP/fremd.sh" <<SKRIPT
#!/bin/sh
exec setpriv --reuid=65534 --regid=65534 --clear-groups "$(e2e_bin)"
SKRIPT
    chmod 755 "$E2E_TMP/fremd.sh"
    chmod 711 "$E2E_TMP"
    TARVO_BIN="$E2E_TMP/fremd.sh" arbeitet www.fremd.example.org warnt
    chmod 700 "$E2E_TMP"
else
    chmod 000 "$E2E_SETTINGS_FILE"
    arbeitet www.unlesbar.example.org warnt
    chmod 600 "$E2E_SETTINGS_FILE"
fi

# A read-only settings directory: the program runs, the old settings stay.
arbeitet www.vorher.example.org
cp "$E2E_SETTINGS_FILE" "$E2E_TMP/vorher.conf"
if [ "$(id -u)" = 0 ]; then
    # Root writes through permissions; a read-only mount stops it.
    # In a mount namespace of its own, so that nothing outside sees it.
    cat >"$E2E_TMP/nurlesen.sh" <<SKRIPT
#!/bin/sh
exec unshare -m --propagation private sh -c '
    mount --bind "$verzeichnis" "$verzeichnis" &&
    mount -o remount,bind,ro "$verzeichnis" &&
    exec "$(e2e_bin)"'
SKRIPT
    chmod 755 "$E2E_TMP/nurlesen.sh"
    TARVO_BIN="$E2E_TMP/nurlesen.sh" arbeitet www.nurlesen.example.org warnt
else
    chmod 555 "$verzeichnis"
    arbeitet www.nurlesen.example.org warnt
    chmod 755 "$verzeichnis"
fi
cmp -s "$E2E_SETTINGS_FILE" "$E2E_TMP/vorher.conf" ||
    e2e_fail "the read-only settings were changed"
e2e_assert_setting history0 www.vorher.example.org

# A clipboard owner that never answers: reading the clipboard gives up, and
# the program goes on converting what is typed.
e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
"$E2E_STUMMERBESITZER" >"$E2E_TMP/stumm.txt" &
e2e_track_pid $!
e2e_wait_for grep -q bereit "$E2E_TMP/stumm.txt"
e2e_key alt+a
e2e_type www.antwortet.example.org
e2e_wait_clip "$(e2e_markup http://www.antwortet.example.org)"
e2e_stop_app

# The X server goes away while the program runs: it ends by itself.
e2e_start_app
e2e_kill_x
e2e_wait_app_exit
e2e_pass
