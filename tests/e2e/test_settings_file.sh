#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings file as personal data and as something the program must never
# be stopped or misled by: folder 0700 and file 0600; an existing file others
# may read is narrowed; a FIFO, a link to a device or a link leading nowhere
# at its place is neither opened nor replaced, and the program says once that
# it cannot save; a link to a regular file is used as the file; a folder
# another user owns or may change is neither read nor written, nor a link of
# another user followed; a full disk is reported with the system's reason and
# the old file stays; the exit save replaces the file once.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
verzeichnis=$(dirname "$E2E_SETTINGS_FILE")
rechte() { stat -c %a "$1"; }
art() { stat -c %F "$1"; }

# Converts an address, keeps it (Enter) and ends with Alt+F4.
arbeiten() {  # ADDRESS
    e2e_type "$1"
    e2e_wait_clip "$(e2e_markup "http://$1")"
    e2e_key Return
    e2e_stop_app
}

# Starts the program that cannot save: its one box, answered with OK, then
# the main window. The log names the file and the reason.
startMitWarnung() {  # REASON-PATTERN
    e2e_launch
    e2e_wait_window "$_E2E_APP_PID" Einstellungen
    e2e_key Return
    e2e_attach_app
    e2e_wait_for grep -q "settings not saved: $E2E_SETTINGS_FILE - $1" "$E2E_TMP/app.log"
}

# A first start: private folder and file.
umask 022
e2e_start_app
arbeiten www.privat.example.org
e2e_assert_eq "$(rechte "$verzeichnis")" 700 "mode of the settings folder"
e2e_assert_eq "$(rechte "$E2E_SETTINGS_FILE")" 600 "mode of the settings file"

# A file others may read is narrowed at the next start.
chmod 644 "$E2E_SETTINGS_FILE"
e2e_start_app
e2e_assert_eq "$(rechte "$E2E_SETTINGS_FILE")" 600 "mode of a file that was 0644"
arbeiten www.enger.example.org
cp "$E2E_SETTINGS_FILE" "$E2E_TMP/gut.conf"

# A link to a regular file (as dotfile managers make them) is the file.
mkdir -m 700 "$E2E_TMP/punktdateien"
mv "$E2E_SETTINGS_FILE" "$E2E_TMP/punktdateien/tarvo.conf"
ln -s "$E2E_TMP/punktdateien/tarvo.conf" "$E2E_SETTINGS_FILE"
e2e_start_app
e2e_assert_setting history0 www.enger.example.org
arbeiten www.verweis.example.org
e2e_assert_eq "$(art "$E2E_SETTINGS_FILE")" "symbolic link" "kind of the settings path"
e2e_assert_setting history0 www.verweis.example.org

# A FIFO: opening it would block every start for good.
rm "$E2E_SETTINGS_FILE"
mkfifo -m 600 "$E2E_SETTINGS_FILE"
startMitWarnung 'Der Pfad ist eine Pipe'
arbeiten www.fifo.example.org
e2e_assert_eq "$(art "$E2E_SETTINGS_FILE")" fifo "kind of the settings path"

# A link that leads nowhere: nothing is made where it points.
rm "$E2E_SETTINGS_FILE"
ln -s "$E2E_TMP/nirgends/tarvo.conf" "$E2E_SETTINGS_FILE"
startMitWarnung 'Der Pfad ist ein Verweis, der ins Leere'
arbeiten www.nirgends.example.org
e2e_assert_eq "$(test -e "$E2E_TMP/nirgends" && echo made || echo none)" none "target of the link"

# A link to a device (a null device node of this test's own): the exit save
# used to replace the device by a regular file.
if [ "$(id -u)" = 0 ]; then
    mknod -m 600 "$E2E_TMP/geraet" c 1 3
    rm "$E2E_SETTINGS_FILE"
    ln -s "$E2E_TMP/geraet" "$E2E_SETTINGS_FILE"
    startMitWarnung 'Der Pfad ist ein Verweis auf eine Gerätedatei'
    arbeiten www.geraet.example.org
    e2e_assert_eq "$(art "$E2E_TMP/geraet")" "character special file" "kind of the device"
fi
rm "$E2E_SETTINGS_FILE"
cp "$E2E_TMP/gut.conf" "$E2E_SETTINGS_FILE"

# A settings folder of another user, or one that others may change, holding
# a link of theirs at the file's place that leads to a private file of this
# user: the program neither reads nor writes through it and says once why.
# It used to replace the private file by its old line and the whole section.
if [ "$(id -u)" = 0 ]; then
    geheim=$E2E_TMP/geheim
    printf 'Notiz=nur meine\n' >"$geheim"
    chmod 600 "$geheim"
    cp -p "$geheim" "$E2E_TMP/geheim.vorher"
    mv "$E2E_SETTINGS_FILE" "$E2E_TMP/gut.conf"
    ln -s "$geheim" "$E2E_SETTINGS_FILE"
    chown -h 65534:65534 "$E2E_SETTINGS_FILE"
    sichtbar() { xdotool search --all --onlyvisible --pid "$_E2E_APP_PID" --name . >/dev/null; }
    for fall in fremd offen; do
        if [ "$fall" = fremd ]; then
            chown 65534:65534 "$verzeichnis"
            chmod 755 "$verzeichnis"
            grund="Der Ordner $verzeichnis gehört einem anderen Benutzer."
        else
            chown 0:0 "$verzeichnis"
            chmod 777 "$verzeichnis"
            grund="Den Ordner $verzeichnis dürfen auch andere Benutzer ändern."
        fi
        e2e_launch
        # Whatever it shows first, the start-up's writes are done.
        e2e_wait_for sichtbar
        cmp -s "$geheim" "$E2E_TMP/geheim.vorher" ||
            e2e_fail "the program wrote through another user's link into $geheim"
        e2e_wait_window "$_E2E_APP_PID" Einstellungen
        e2e_key Return
        e2e_attach_app
        e2e_wait_for grep -qF "settings not saved: $E2E_SETTINGS_FILE - $grund" "$E2E_TMP/app.log"
        arbeiten "www.$fall.example.org"
        cmp -s "$geheim" "$E2E_TMP/geheim.vorher" ||
            e2e_fail "the exit save wrote through another user's link into $geheim"
    done
    chown 0:0 "$verzeichnis"
    chmod 700 "$verzeichnis"
    rm "$E2E_SETTINGS_FILE"
    mv "$E2E_TMP/gut.conf" "$E2E_SETTINGS_FILE"
fi

# The exit save replaces the file once, however much changed.
if [ "$(id -u)" = 0 ] && command -v strace >/dev/null; then
    e2e_start_app
    e2e_type www.einmal.example.org
    e2e_wait_clip "$(e2e_markup http://www.einmal.example.org)"
    e2e_key Return
    strace -e trace=rename,renameat,renameat2 -o "$E2E_TMP/strace.log" \
        -p "$_E2E_APP_PID" 2>"$E2E_TMP/strace.err" &
    e2e_track_pid $!
    e2e_wait_for grep -q attached "$E2E_TMP/strace.err"
    e2e_stop_app
    e2e_wait_for grep -q "+++ exited" "$E2E_TMP/strace.log"
    e2e_assert_eq "$(grep -c '[/"]TarvoLinkGenerator.conf") = 0$' "$E2E_TMP/strace.log")" 1 \
        "replacements of the settings file by the exit save"
    e2e_assert_setting history0 www.einmal.example.org
    e2e_assert_setting abgestuerzt ''
fi

# A full disk: the settings folder on a small file system of its own (in a
# mount namespace of the program's own) with one page left. The reason is
# the system's; the old file stays whole.
if [ "$(id -u)" = 0 ]; then
    cp "$E2E_SETTINGS_FILE" "$E2E_TMP/vorher.conf"
    cat >"$E2E_TMP/voll.sh" <<SKRIPT
#!/bin/sh
exec unshare -m --propagation private sh -c '
    mount -t tmpfs -o size=256k,mode=700 tmpfs "$verzeichnis" &&
    cp "$E2E_TMP/vorher.conf" "$E2E_SETTINGS_FILE" &&
    chmod 600 "$E2E_SETTINGS_FILE" &&
    { dd if=/dev/zero of="$verzeichnis/fueller" bs=4096 2>/dev/null || true; } &&
    truncate -s -4096 "$verzeichnis/fueller" &&
    exec "$(e2e_bin)"'
SKRIPT
    chmod 755 "$E2E_TMP/voll.sh"
    TARVO_BIN="$E2E_TMP/voll.sh" startMitWarnung 'No space left on device'
    cmp -s "/proc/$_E2E_APP_PID/root$E2E_SETTINGS_FILE" "$E2E_TMP/vorher.conf" ||
        e2e_fail "the settings on the full disk were changed"
    arbeiten www.voll.example.org
fi
e2e_pass
