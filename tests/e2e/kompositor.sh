# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Wayland desktops for end-to-end tests, on top of harness.sh (which this
# file sources): a real compositor, headless, with XWayland for the program,
# a private session bus, and the desktop's shortcut portal. Each test gets
# its own sockets in its own runtime directory; nothing reaches the
# developer's desktop.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"
#   e2e_start_kwin [--portal]   KDE Plasma's KWin (5.27), optionally with
#                               xdg-desktop-portal and its KDE backend
#   e2e_start_sway              sway (1.7); needs e2e_als_benutzer first
#
# Both compositors export WAYLAND_DISPLAY, DISPLAY (their XWayland) and
# DBUS_SESSION_BUS_ADDRESS. A compositor that cannot start at all on this
# machine skips the test (status 77) with its last words; a missing package
# fails it (scripts/install-deps.sh installs them).
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

E2E_KOMPOSITOR=

# sway refuses to run as root: started as root, the test runs itself again as
# an unprivileged user (nobody), whose own temporary directory it then uses.
# Where that user cannot reach the tests or the programs (a checkout in a
# private folder), it runs copies of them, removed again afterwards. Call it
# first, before anything is started.
e2e_als_benutzer() {  # "$@" of the script
    [ "$(id -u)" -eq 0 ] || return 0
    _e2e_need setpriv
    export HOME=/nonexistent
    local als=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    local programme=("$(e2e_bin)") name
    for name in $(compgen -e | grep '^E2E_[A-Z]*$'); do
        [ -x "${!name}" ] && [ -f "${!name}" ] && programme+=("${!name}")
    done
    local erreichbar=1 p
    for p in "$0" "${programme[@]}"; do
        "${als[@]}" test -r "$p" || erreichbar=0
    done
    [ "$erreichbar" = 0 ] || exec "${als[@]}" bash "$0" "$@"

    local kopie
    kopie=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-e2e-kopie.XXXXXXXX")
    chmod 755 "$kopie"
    mkdir -m 755 "$kopie/skripte" "$kopie/bin"
    cp "$(dirname "$0")"/*.sh "$kopie/skripte/"
    cp "$(e2e_bin)" "$kopie/bin/tarvo-linkgenerator"
    export TARVO_BIN="$kopie/bin/tarvo-linkgenerator"
    for name in $(compgen -e | grep '^E2E_[A-Z]*$'); do
        if [ -x "${!name}" ] && [ -f "${!name}" ]; then
            cp "${!name}" "$kopie/bin/"
            export "$name=$kopie/bin/$(basename "${!name}")"
        fi
    done
    chmod -R a+rX "$kopie"
    local status=0
    "${als[@]}" bash "$kopie/skripte/$(basename "$0")" "$@" || status=$?
    rm -rf "$kopie"
    # The run as that user reported the test's end itself.
    trap - ERR EXIT
    exit "$status"
}

# The compositor runs this once it is up, with the environment it gives its
# clients; it leaves their displays in a file.
_e2e_kompositor_melder() {
    cat >"$E2E_TMP/melden.sh" <<EOF
#!/bin/sh
printf '%s %s %s\n' "\$WAYLAND_DISPLAY" "\$DISPLAY" "\${SWAYSOCK:-}" >"$E2E_TMP/anzeigen.neu"
mv "$E2E_TMP/anzeigen.neu" "$E2E_TMP/anzeigen"
EOF
    chmod 700 "$E2E_TMP/melden.sh"
}

_e2e_kompositor_bereit() {  # PID
    [ -s "$E2E_TMP/anzeigen" ] || ! _e2e_alive "$1"
}

# Waits for the compositor's report and takes its displays over.
_e2e_kompositor_warten() {  # PID NAME LOG
    _e2e_poll "$E2E_TIMEOUT" _e2e_kompositor_bereit "$1" ||
        e2e_fail "$2 did not come up within ${E2E_TIMEOUT}s: $(tail -n 3 "$3" | tr '\n' ' ')"
    [ -s "$E2E_TMP/anzeigen" ] ||
        e2e_skip "$2 cannot start on this machine: $(tail -n 5 "$3" | tr '\n' ' ')"
    local wl x sway
    read -r wl x sway <"$E2E_TMP/anzeigen"
    if [ -z "$wl" ] || [ -z "$x" ]; then
        e2e_fail "$2 gave no Wayland display or no XWayland ('$wl' '$x')"
    fi
    export WAYLAND_DISPLAY=$wl DISPLAY=$x
    [ -z "$sway" ] || export SWAYSOCK=$sway
    E2E_KOMPOSITOR=$2
    e2e_log "$2 pid $1 on $WAYLAND_DISPLAY, XWayland $DISPLAY"
}

# KWin headless (a virtual output, no input devices) with XWayland, on its
# own session bus: kglobalaccel, the desktop's shortcut registry, lives inside
# it. Debian's kwin_wayland carries a file capability (CAP_SYS_RESOURCE) that
# containers may refuse to execute; a copy without it runs everywhere.
e2e_start_kwin() {  # [--portal]
    _e2e_need kwin_wayland Xwayland
    e2e_umgebung
    export HOME="$E2E_TMP/home"
    [ -d "$HOME" ] || mkdir -m 700 "$HOME"
    e2e_start_session_bus
    _e2e_kompositor_melder
    cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin_wayland"
    "$E2E_TMP/kwin_wayland" --virtual --xwayland --socket "wayland-tarvo" --width 1024 \
        --height 768 "$E2E_TMP/melden.sh" </dev/null >"$E2E_TMP/kwin.log" 2>&1 &
    local pid=$!
    e2e_track_server_pid "$pid"
    _e2e_kompositor_warten "$pid" KWin "$E2E_TMP/kwin.log"
    [ "${1:-}" != --portal ] || _e2e_start_portal_kde
}

# The program a D-Bus service file of the system starts.
_e2e_dienstprogramm() {  # SERVICE-NAME
    local datei=/usr/share/dbus-1/services/$1.service
    [ -f "$datei" ] || e2e_fail "no $datei (scripts/install-deps.sh installs it)"
    sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$datei"
}

_e2e_portal_da() {
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
        string:org.freedesktop.portal.GlobalShortcuts string:version >/dev/null 2>&1
}

# xdg-desktop-portal with KDE's backend, as a Plasma session has them: both
# told that the desktop is KDE, the backend on Wayland as in Plasma.
_e2e_start_portal_kde() {
    local backend frontend
    backend=$(_e2e_dienstprogramm org.freedesktop.impl.portal.desktop.kde)
    frontend=$(_e2e_dienstprogramm org.freedesktop.portal.Desktop)
    XDG_CURRENT_DESKTOP=KDE QT_QPA_PLATFORM=wayland "$backend" \
        </dev/null >"$E2E_TMP/portal-kde.log" 2>&1 &
    e2e_track_server_pid $!
    XDG_CURRENT_DESKTOP=KDE "$frontend" </dev/null >"$E2E_TMP/portal.log" 2>&1 &
    e2e_track_server_pid $!
    e2e_wait_for _e2e_portal_da ||
        e2e_fail "the portal did not come up: $(tail -n 3 "$E2E_TMP/portal.log" | tr '\n' ' ')"
}

# sway headless (wlroots' headless backend and software rendering, no input
# devices) with XWayland, started at once rather than at the first X client.
e2e_start_sway() {
    _e2e_need sway Xwayland
    [ "$(id -u)" -ne 0 ] || e2e_fail "sway refuses root: call e2e_als_benutzer first"
    e2e_umgebung
    export HOME="$E2E_TMP/home"
    [ -d "$HOME" ] || mkdir -m 700 "$HOME"
    e2e_start_session_bus
    _e2e_kompositor_melder
    cat >"$E2E_TMP/sway.conf" <<EOF
xwayland force
exec $E2E_TMP/melden.sh
EOF
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$E2E_TMP/sway.conf" </dev/null >"$E2E_TMP/sway.log" 2>&1 &
    local pid=$!
    e2e_track_server_pid "$pid"
    _e2e_kompositor_warten "$pid" sway "$E2E_TMP/sway.log"
}

# Ends the program through its command line (under a compositor, the keys
# that xdotool sends reach X11 clients only, not the compositor that closes
# windows on Alt+F4); fails unless it ends with status 0.
e2e_quit_app() {
    _e2e_require_app
    timeout 20 "$(e2e_bin)" --quit </dev/null >>"$E2E_TMP/app.log" 2>&1 ||
        e2e_fail "--quit failed with status $?"
    _e2e_wait_app_exit "$E2E_TIMEOUT" || e2e_fail "the program did not end after --quit"
    [ "$_E2E_APP_RC" -eq 0 ] || e2e_fail "the program ended with status $_E2E_APP_RC"
}

# Gives the program's window the focus: through EWMH as with any window
# manager, under sway (whose XWayland takes no such request) through its
# own IPC.
e2e_activate_app() {
    if [ "$E2E_KOMPOSITOR" = sway ]; then
        swaymsg "[title=\"^${E2E_TITLE//./\\.}\$\"] focus" >/dev/null ||
            e2e_fail "swaymsg could not focus the program's window"
        e2e_wait_for _e2e_is_active ||
            e2e_fail "the program's window did not become active under sway"
    else
        e2e_activate
    fi
}

# Waits for the program's window without activating it: the compositor has
# made it active already, and a test may want another window active.
e2e_wait_app_window() {
    local timeout=$(( E2E_TIMEOUT * 2 ))
    _e2e_poll "$timeout" _e2e_window_or_exit ||
        e2e_fail "no visible window titled $(_e2e_show "$E2E_TITLE") within ${timeout}s"
    _e2e_require_app
}

# A Wayland program's window (tests/e2e/werkzeuge/waylandfenster), active:
# from then on X11 windows have no focus, and the compositor hands Wayland
# copies to X11 no longer.
e2e_wayland_window() {
    local fenster
    fenster=$(_e2e_werkzeug waylandfenster E2E_WAYLANDFENSTER)
    : >"$E2E_TMP/waylandfenster.log"
    "$fenster" </dev/null >"$E2E_TMP/waylandfenster.log" 2>&1 &
    e2e_track_pid $!
    e2e_wait_for grep -qx aktiv "$E2E_TMP/waylandfenster.log" ||
        e2e_fail "the Wayland window did not become active: $(tr '\n' ' ' <"$E2E_TMP/waylandfenster.log")"
}

# The Wayland clipboard, through wl-clipboard (which uses the compositor's
# data-control protocol, as clipboard tools do): the text in E2E_WL, exactly;
# status 1 when it holds no text.
_e2e_wl_read() {
    local out
    out=$(timeout 3 wl-paste --no-newline --type text 2>/dev/null; rc=$?; printf x; exit $rc) || {
        E2E_WL=
        return 1
    }
    E2E_WL=${out%x}
}
_e2e_wl_is() { _e2e_wl_read && [ "$E2E_WL" = "$1" ]; }

e2e_wl_get() {
    _e2e_wl_read || return 1
    printf '%s' "$E2E_WL"
}

# A Wayland program copies TEXT (wl-copy, which stays as its owner until
# another takes the clipboard; its pid in E2E_WL_PID).
e2e_wl_copy() {  # TEXT [WL-COPY OPTIONS...]
    local text=$1
    shift
    wl-copy --foreground "$@" -- "$text" </dev/null >>"$E2E_TMP/wl-copy.log" 2>&1 &
    E2E_WL_PID=$!
    e2e_track_pid "$E2E_WL_PID"
}

# Waits until the Wayland clipboard holds exactly EXPECTED.
e2e_wait_wl() {  # EXPECTED [SECONDS]
    local expected=$1 timeout=${2:-$E2E_TIMEOUT} last
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    _e2e_poll "$timeout" _e2e_wl_is "$expected" && return 0
    if _e2e_wl_read; then last=$(_e2e_show "$E2E_WL"); else last="(no text)"; fi
    e2e_fail "the Wayland clipboard did not become $(_e2e_show "$expected") within ${timeout}s; last value: $last"
}

# The component of KDE's kglobalaccel that holds a shortcut, found through
# its D-Bus interface (as KWin's own settings find it), in E2E_KDE_KOMPONENTE.
_e2e_kglobalaccel() {  # OBJECT METHOD [ARGS...]
    local objekt=$1 methode=$2
    shift 2
    dbus-send --session --print-reply --dest=org.kde.kglobalaccel "$objekt" "$methode" "$@"
}
e2e_kde_komponenten() {
    _e2e_kglobalaccel /kglobalaccel org.kde.KGlobalAccel.allComponents 2>/dev/null |
        sed -n 's/^ *object path "\(.*\)"$/\1/p'
}
e2e_kde_kuerzel_finden() {  # SHORTCUT-ID
    local pfad
    for pfad in $(e2e_kde_komponenten); do
        if _e2e_kglobalaccel "$pfad" org.kde.kglobalaccel.Component.shortcutNames 2>/dev/null |
            grep -q "string \"$1\""; then
            E2E_KDE_KOMPONENTE=$pfad
            return 0
        fi
    done
    return 1
}
# Fires the shortcut as KWin does on its key press.
e2e_kde_kuerzel_ausloesen() {  # SHORTCUT-ID
    e2e_kde_kuerzel_finden "$1" || e2e_fail "kglobalaccel holds no shortcut $1"
    _e2e_kglobalaccel "$E2E_KDE_KOMPONENTE" org.kde.kglobalaccel.Component.invokeShortcut \
        "string:$1" >/dev/null
}
