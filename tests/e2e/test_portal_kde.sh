#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hotkey through KDE Plasma 5.27's own GlobalShortcuts portal
# (xdg-desktop-portal with its KDE backend) on a headless KWin, the program
# on KWin's XWayland. That portal binds only the shortcuts a session is
# created with and answers BindShortcuts with 0 whether or not it bound
# anything; the program hands its shortcut in with the session, and KWin's
# kglobalaccel then holds it and fires it (invoked here over D-Bus, as KWin
# does on the key press).
# shellcheck source-path=SCRIPTDIR source=kompositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"

e2e_start_kwin --portal
markup() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }
kuerzel=link-aus-zwischenablage

kglobalaccel() {  # OBJECT METHOD [ARGS...]
    local objekt=$1 methode=$2
    shift 2
    dbus-send --session --print-reply --dest=org.kde.kglobalaccel "$objekt" "$methode" "$@"
}
komponenten() {
    kglobalaccel /kglobalaccel org.kde.KGlobalAccel.allComponents 2>/dev/null |
        sed -n 's/^ *object path "\(.*\)"$/\1/p'
}
# The kglobalaccel component that holds the program's shortcut, in KOMPONENTE.
komponente_finden() {
    local pfad
    for pfad in $(komponenten); do
        if kglobalaccel "$pfad" org.kde.kglobalaccel.Component.shortcutNames 2>/dev/null |
            grep -q "string \"$kuerzel\""; then
            KOMPONENTE=$pfad
            return 0
        fi
    done
    return 1
}
ausloesen() {
    kglobalaccel "$KOMPONENTE" org.kde.kglobalaccel.Component.invokeShortcut \
        "string:$kuerzel" >/dev/null
}

e2e_start_app
e2e_wait_for komponente_finden ||
    e2e_fail "KDE's portal holds no shortcut of the program; kglobalaccel's components:" \
        "$(komponenten | tr '\n' ' ')"
e2e_clip_set 'www.example.org'
ausloesen
e2e_wait_clip "$(markup http://www.example.org)"
e2e_assert_eq "$(grep -c 'not bound' "$E2E_TMP/app.log" || true)" 0 "warnings of an unbound shortcut"
e2e_quit_app

e2e_pass
