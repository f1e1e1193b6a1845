#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's GlobalShortcuts portal, here one of the test's own on a
# private session bus. In a Wayland session (WAYLAND_DISPLAY set) the program
# binds its hotkey there too, with the stored combination as the preferred
# trigger, and the portal's Activated converts the clipboard as the hotkey
# does; the X11 grab stays for X11 windows. A combination captured in the
# options dialog reaches the portal through a new session. Outside Wayland
# the program leaves the bus alone; without the portal nothing changes. A
# portal that binds only what the session was created with (as KDE Plasma
# 5.27's does, answering BindShortcuts with 0 all the same) gets the shortcut
# with the session and fires it too. test_portal_kde.sh meets the real one.
# shellcheck source-path=SCRIPTDIR source=kompositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"

e2e_start_x
e2e_start_session_bus
_e2e_need dbus-send
portal_log="$E2E_TMP/portal.log"
kuerzel=link-aus-zwischenablage

portal_starten() {  # [--kde]
    : >"$portal_log"
    "$E2E_FALSCHESPORTAL" "$@" >"$portal_log" 2>&1 &
    portal=$!
    e2e_track_pid "$portal"
    e2e_wait_for grep -q '^bereit$' "$portal_log"
}
portal_starten

# The portal fires the shortcut, as the desktop does on the key press.
ausloesen() {
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop de.tarvo.Testportal.Ausloesen "string:$1" >/dev/null
}
im_log() { grep -q -- "$1" "$portal_log"; }
# A command through the socket: once it is answered, the program's work
# after start-up (the socket, the portal) has run.
befehl() { timeout 20 "$(e2e_bin)" "$@" </dev/null >>"$E2E_TMP/app.log" 2>&1; }

# Outside a Wayland session the bus stays untouched.
e2e_start_app
e2e_clip_set 'www.example.org'
befehl --convert-clipboard
e2e_assert_eq "$(grep -v '^bereit$' "$portal_log" || true)" '' "portal calls outside Wayland"
e2e_stop_app

# In a Wayland session the hotkey is bound at the portal as well.
export WAYLAND_DISPLAY=wayland-tarvo-test
e2e_start_app
e2e_wait_for im_log "^BindShortcuts "
e2e_assert_eq "$(grep '^BindShortcuts ' "$portal_log" | cut -d' ' -f3-)" \
    "$kuerzel \"Link aus der Zwischenablage erzeugen\" ALT+F8" "the binding"
e2e_other_window
e2e_clip_set 'www.example.net'
ausloesen "$kuerzel"
e2e_wait_clip "$(e2e_markup http://www.example.net)"
# The X11 grab stays for X11 windows.
e2e_clip_set 'www.example.com'
e2e_key alt+F8
e2e_wait_clip "$(e2e_markup http://www.example.com)"

# A new combination captured in the options dialog: a new session binds it.
e2e_open_options
e2e_options_click Command6
xdotool keydown ctrl+alt+k
xdotool keyup k
xdotool keyup alt+ctrl
e2e_key alt+o
e2e_wait_for im_log "^BindShortcuts .* CTRL+ALT+k$"
erste=$(grep -m 1 '^CreateSession ' "$portal_log" | cut -d' ' -f2)
e2e_assert_eq "$(grep -c '^CreateSession ' "$portal_log")" 2 "sessions after the new combination"
e2e_assert_eq "$(grep '^Close ' "$portal_log" | cut -d' ' -f2)" "$erste" "the session closed"
anderes=$(xdotool search --onlyvisible --classname '^anderes$' | head -n 1)
timeout 10 xdotool windowactivate --sync "$anderes" >/dev/null 2>&1 || true
e2e_clip_set 'www.example.de'
ausloesen "$kuerzel"
e2e_wait_clip "$(e2e_markup http://www.example.de)"
e2e_stop_app
e2e_assert_setting hotkey_keycode 75

# Without the portal nothing changes: the X11 hotkey works as before.
e2e_preset hotkey_keycode=119 hotkey_modifikator=1
_e2e_reap "$portal"
e2e_start_app
e2e_clip_set 'www.example.at'
befehl --show
e2e_key alt+F8
e2e_wait_clip "$(e2e_markup http://www.example.at)"
e2e_stop_app

# The kind of portal that binds only what CreateSession hands in.
portal_starten --kde
e2e_start_app
e2e_wait_for im_log "^BindShortcuts "
timeout 10 xdotool windowactivate --sync "$E2E_OTHER_WID" >/dev/null 2>&1 || true
e2e_wait_for _e2e_other_active
e2e_clip_set 'www.example.ch'
ausloesen "$kuerzel"
e2e_wait_clip "$(e2e_markup http://www.example.ch)"
e2e_assert_eq "$(grep '^CreateSession-Kuerzel ' "$portal_log" | cut -d' ' -f3-)" \
    "$kuerzel \"Link aus der Zwischenablage erzeugen\" ALT+F8" "the shortcut the session was created with"
e2e_stop_app

e2e_pass
