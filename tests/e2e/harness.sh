# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# End-to-end harness: drives the real program on a private Xvfb display with
# openbox as window manager, the way a user would (keyboard through XTEST, the
# CLIPBOARD selection through xclip).
#
# Source it at the top of a test script, then:
#   e2e_start_x; e2e_start_app; e2e_type ...; e2e_wait_clip ...; e2e_pass
#
# Every test runs in its own Xvfb (a free display chosen by the server) and its
# own temporary XDG directories, so tests can run in parallel and never touch
# the user's desktop, clipboard or settings. An EXIT trap tears everything down
# whatever happens; a test ends with `PASS <name>` or `FAIL <name>: <reason>`.
#
# Environment:
#   TARVO_BIN         program to test (default: build/tarvo-linkgenerator in the repo)
#   E2E_TIMEOUT       deadline in whole seconds for each wait (default 10; the
#                     program's window gets twice that)
#   E2E_ARTIFACT_DIR  where a failing test leaves a screenshot, logs and the
#                     settings file (default: nowhere)
#   E2E_VERBOSE=1     log every step to stderr
#   E2E_SCREEN        size of the screen, WIDTHxHEIGHT (default 1280x1024);
#                     xrandr --fb changes it while the test runs
#   E2E_WINE=1        the program is the Windows build (TARVO_BIN an .exe, by
#                     default the portable folder's), run under Wine in a Wine
#                     prefix of the test's own (tests/wine/wine.sh); its
#                     settings are that prefix's registry

set -Eeuo pipefail

# xdotool type turns text into keysyms through the locale, and Qt warns about
# (and works around) any non-UTF-8 locale; pin one so results do not depend on
# the developer's shell.
export LC_ALL=C.UTF-8

E2E_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_NAME=${E2E_NAME:-$(basename "$0" .sh)}
case $E2E_NAME in
    e2e_*) ;;
    *) E2E_NAME=e2e_${E2E_NAME#test_} ;;
esac
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_TITLE='Tarvo Linkgenerator 2.1'
E2E_SETTINGS_APP=TarvoLinkGenerator
E2E_WINE=${E2E_WINE:-}
if [ -n "$E2E_WINE" ]; then
    # shellcheck source=../wine/wine.sh
    source "$E2E_REPO/tests/wine/wine.sh"
    E2E_SETTINGS_KEY="HKEY_CURRENT_USER\\Software\\$E2E_SETTINGS_APP\\Startup"
fi

E2E_TMP=
E2E_DISPLAY=
E2E_WID=
E2E_CLIP=
E2E_SETTING=
E2E_SETTINGS_FILE=

_E2E_MAIN_PID=$BASHPID
_E2E_START_US=${EPOCHREALTIME//[!0-9]/}
_E2E_XVFB_PID=
_E2E_WM_PID=
_E2E_APP_PID=
_E2E_APP_RUNS=0
_E2E_APP_RC=
_E2E_APP_FREMD=
_E2E_EXTRA_PIDS=()
_E2E_SERVER_PIDS=()
_E2E_CLIP_SEQ=0
_E2E_ASSERTS=0
_E2E_PASSED=
_E2E_REPORTED=
_E2E_DIAGNOSED=
_E2E_EXITING=
_E2E_ERR_CMD=
_E2E_ERR_RC=
_E2E_ERR_FILE=
_E2E_ERR_LINE=
_E2E_ERR_FUNC=
_E2E_NOW=0

# ---------------------------------------------------------------------------
# Reporting

e2e_log() {
    [ "${E2E_VERBOSE:-}" = 1 ] || return 0
    local now=${EPOCHREALTIME//[!0-9]/} ms
    ms=$(( (now - _E2E_START_US) / 1000 ))
    printf '[%s +%d.%03ds] %s\n' "$E2E_NAME" $((ms / 1000)) $((ms % 1000)) "$*" >&2
}

# A value in single quotes with control characters made visible, so that a
# trailing newline or a tab in a mismatch is not invisible in the report.
_e2e_show() {
    local s=$1
    # A huge value would drown the report.
    [ "${#s}" -le 300 ] || s="${s:0:300}... (${#1} characters)"
    s=${s//$'\n'/\\n}
    s=${s//$'\t'/\\t}
    s=${s//$'\r'/\\r}
    printf "'%s'" "$s"
}

# Ends the test as failed. Inside a subshell (e.g. $(...)) it only ends that
# subshell; the caller then fails in turn.
e2e_fail() {
    local msg="$*" last=$(( ${#FUNCNAME[@]} - 1 ))
    # Where in the test script it happened: the outermost frame.
    if [ "$last" -ge 1 ]; then
        msg+=" (at $(basename "${BASH_SOURCE[$last]}"):${BASH_LINENO[$((last - 1))]})"
    fi
    # Already tearing down: report, but let the cleanup finish.
    if [ -n "$_E2E_EXITING" ]; then
        echo "e2e: $msg" >&2
        return 1
    fi
    if [ "$BASHPID" != "$_E2E_MAIN_PID" ]; then
        printf 'FAIL %s: %s\n' "$E2E_NAME" "$msg"
        exit 1
    fi
    set +e
    if [ -z "$_E2E_REPORTED" ]; then
        _E2E_REPORTED=1
        printf 'FAIL %s: %s\n' "$E2E_NAME" "$msg"
        _e2e_diagnose
    fi
    exit 1
}

# Ends the test as skipped (CTest's SKIP_RETURN_CODE): only for what the
# machine cannot do at all, never for a missing package.
e2e_skip() {
    _E2E_REPORTED=1
    printf 'SKIP %s: %s\n' "$E2E_NAME" "$*"
    exit 77
}

# Ends the test as passed. A test that checked nothing has not passed.
e2e_pass() {
    if [ "$_E2E_ASSERTS" -eq 0 ]; then
        e2e_fail "the test made no assertion"
    fi
    _E2E_PASSED=1
    exit 0
}

e2e_assert_eq() {  # ACTUAL EXPECTED [WHAT]
    local actual=$1 expected=$2 what=${3:-value}
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    [ "$actual" = "$expected" ] ||
        e2e_fail "$what is $(_e2e_show "$actual"), expected $(_e2e_show "$expected")"
}

# Leaves what is needed to understand a failure: the program's output on
# stderr and, with E2E_ARTIFACT_DIR, a screenshot, all logs and the settings.
_e2e_diagnose() {
    [ -z "$_E2E_DIAGNOSED" ] || return 0
    _E2E_DIAGNOSED=1
    [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ] || return 0
    if [ -s "$E2E_TMP/app.log" ]; then
        echo "--- program output (last 30 lines) ---" >&2
        tail -n 30 "$E2E_TMP/app.log" | sed 's/^/  | /' >&2
    fi
    if [ -n "${E2E_ARTIFACT_DIR:-}" ] && mkdir -p "$E2E_ARTIFACT_DIR" 2>/dev/null; then
        if [ -n "$_E2E_XVFB_PID" ] && _e2e_alive "$_E2E_XVFB_PID"; then
            e2e_screenshot "$E2E_ARTIFACT_DIR/screenshot.png" >/dev/null 2>&1 || true
        fi
        local f
        for f in app.log openbox.log xvfb.log xclip.log; do
            [ -f "$E2E_TMP/$f" ] && cp "$E2E_TMP/$f" "$E2E_ARTIFACT_DIR/$f"
        done
        [ -n "$E2E_SETTINGS_FILE" ] && [ -f "$E2E_SETTINGS_FILE" ] &&
            cp "$E2E_SETTINGS_FILE" "$E2E_ARTIFACT_DIR/"
        if [ -n "$E2E_WINE" ] && [ -n "${WINEPREFIX:-}" ]; then
            _e2e_wine reg export "HKCU\\Software\\$E2E_SETTINGS_APP" \
                "$(wine_pfad "$E2E_ARTIFACT_DIR/einstellungen.reg")" /y >/dev/null 2>&1 || true
        fi
        echo "artifacts: $E2E_ARTIFACT_DIR" >&2
    fi
}

# Remembers where a command failed; with set -e the test ends right after.
# Kept cheap: it also runs in subshells, on commands polled in a loop.
_e2e_on_err() {
    [ "$BASHPID" = "$_E2E_MAIN_PID" ] || return 0
    local last=$(( ${#FUNCNAME[@]} - 1 ))
    _E2E_ERR_RC=$1
    _E2E_ERR_CMD=$2
    _E2E_ERR_FILE=${BASH_SOURCE[$last]}
    _E2E_ERR_LINE=${BASH_LINENO[$((last - 1))]}
    _E2E_ERR_FUNC=
    [ "$last" -le 1 ] || _E2E_ERR_FUNC=${FUNCNAME[1]}
}

# "test.sh:12: <that line of the script>", and the command inside a helper
# when it failed there (at the top level, bash only knows a helper's last
# command, so the script's own line is the one to show).
_e2e_err_report() {
    local text
    text=$(sed -n "${_E2E_ERR_LINE}p" "$_E2E_ERR_FILE" 2>/dev/null) || text=
    text=${text#"${text%%[![:space:]]*}"}
    [ -n "$text" ] || text=$_E2E_ERR_CMD
    printf '%s:%s: %s' "$(basename "$_E2E_ERR_FILE")" "$_E2E_ERR_LINE" "$text"
    [ -z "$_E2E_ERR_FUNC" ] || printf ' (in %s: %s)' "$_E2E_ERR_FUNC" "$_E2E_ERR_CMD"
}

_e2e_on_exit() {
    local rc=$?
    [ "$BASHPID" = "$_E2E_MAIN_PID" ] || return "$rc"
    set +e
    trap - ERR
    trap '' INT TERM HUP
    _E2E_EXITING=1
    if [ "$rc" -eq 0 ] && [ -z "$_E2E_PASSED" ]; then
        rc=1
        _E2E_REPORTED=1
        printf 'FAIL %s: the script ended without e2e_pass\n' "$E2E_NAME"
    elif [ "$rc" -ne 0 ] && [ -z "$_E2E_REPORTED" ]; then
        _E2E_REPORTED=1
        if [ -n "$_E2E_ERR_CMD" ]; then
            printf 'FAIL %s: command failed with status %s at %s\n' \
                "$E2E_NAME" "$_E2E_ERR_RC" "$(_e2e_err_report)"
        else
            printf 'FAIL %s: ended with status %s\n' "$E2E_NAME" "$rc"
        fi
        _e2e_diagnose
    fi
    _e2e_cleanup
    [ "$rc" -eq 0 ] && printf 'PASS %s\n' "$E2E_NAME"
    exit "$rc"
}

trap '_e2e_on_err $? "$BASH_COMMAND"' ERR
trap _e2e_on_exit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# ---------------------------------------------------------------------------
# Time and polling

_e2e_now() { _E2E_NOW=$(( ${EPOCHREALTIME//[!0-9]/} / 1000 )); }

_e2e_ms() {  # SECONDS (may have a fraction) -> milliseconds on stdout
    local s=$1 i f=
    i=${s%%.*}
    [[ $s == *.* ]] && f=${s#*.}
    f=${f}000
    echo $(( 10#${i:-0} * 1000 + 10#${f:0:3} ))
}

# Runs CMD until it succeeds or the deadline passes; quiet on timeout.
_e2e_poll() {  # SECONDS CMD...
    local deadline
    _e2e_now
    deadline=$(( _E2E_NOW + $(_e2e_ms "$1") ))
    shift
    while :; do
        "$@" && return 0
        _e2e_now
        [ "$_E2E_NOW" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# e2e_wait_for [--timeout SECONDS] CMD...
# Polls CMD until it succeeds; returns 1 (with a message on stderr) when the
# deadline passes first.
e2e_wait_for() {
    local timeout=$E2E_TIMEOUT
    if [ "${1-}" = --timeout ]; then
        timeout=$2
        shift 2
    fi
    _e2e_poll "$timeout" "$@" && return 0
    echo "e2e_wait_for: timed out after ${timeout}s waiting for: $*" >&2
    return 1
}

# ---------------------------------------------------------------------------
# Processes

# The start time of a process (ticks since boot, field 22 of its stat line),
# which together with its number names it for good.
_e2e_startzeit() {  # PID
    local stat felder
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    # The fields after the command name, which may hold spaces and brackets.
    read -r -a felder <<<"${stat##*) }"
    printf '%s' "${felder[19]}"
}

# A process of ours that has not ended. Bash reaps its children on its own, but
# a zombie must not count as running in the short window before it does.
_e2e_alive() {
    local pid=$1 line
    kill -0 "$pid" 2>/dev/null || return 1
    # A program we did not start ourselves is known by its start time too:
    # its number may be another process's by now.
    if [ -n "$_E2E_APP_FREMD" ] && [ "$pid" = "$_E2E_APP_PID" ] &&
        [ "$(_e2e_startzeit "$pid")" != "$_E2E_APP_FREMD" ]; then
        return 1
    fi
    [ -r "/proc/$pid/status" ] || return 0
    while IFS= read -r line; do
        case $line in
            State:*Z*|State:*X*) return 1 ;;
            State:*) return 0 ;;
        esac
    done <"/proc/$pid/status"
    return 0
}

_e2e_dead() { ! _e2e_alive "$1"; }

# Still a child of this test. Bash reaps a child that ends on its own at
# once, and its number is soon given to another process: with many tests at
# work the numbers wrap within seconds (pid_max may be 32768), and an xclip
# that ended long ago may by now be another test's program.
# (No bare return here: inside the EXIT trap it would return the status the
# script exits with.)
_e2e_own() {
    local line eltern=
    [ -r "/proc/$1/status" ] || return 0
    # The program a command started on its own (e2e_adopt_app), while it is
    # still the process that was found.
    if [ -n "$_E2E_APP_FREMD" ] && [ "$1" = "$_E2E_APP_PID" ]; then
        [ "$(_e2e_startzeit "$1")" = "$_E2E_APP_FREMD" ]
        return
    fi
    while IFS= read -r line; do
        case $line in
            PPid:*) eltern=${line//[!0-9]/}; break ;;
        esac
    done <"/proc/$1/status"
    [ -z "$eltern" ] || [ "$eltern" = "$_E2E_MAIN_PID" ]
}

# Ends one of our processes: SIGTERM, then SIGKILL after a deadline; reaps it.
_e2e_reap() {  # PID [SECONDS]
    local pid=$1
    if _e2e_alive "$pid" && _e2e_own "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        if ! _e2e_poll "${2:-5}" _e2e_dead "$pid"; then
            echo "e2e: process $pid ignored SIGTERM, killing it" >&2
            kill -KILL "$pid" 2>/dev/null || true
            _e2e_poll 5 _e2e_dead "$pid" || true
        fi
    fi
    wait "$pid" 2>/dev/null || true
}

# Lets a test hand a background process of its own to the cleanup.
e2e_track_pid() { _E2E_EXTRA_PIDS+=("$1"); }
# A server the other processes talk to (a bus, a compositor): ended after
# them, the last one first.
e2e_track_server_pid() { _E2E_SERVER_PIDS+=("$1"); }

_e2e_cleanup() {
    local pid
    if [ -n "$_E2E_APP_PID" ]; then
        _e2e_reap "$_E2E_APP_PID"
        _E2E_APP_PID=
        _E2E_APP_FREMD=
    fi
    for pid in "${_E2E_EXTRA_PIDS[@]}"; do
        _e2e_reap "$pid"
    done
    _E2E_EXTRA_PIDS=()
    # Every process of the test's Wine prefix, and its wineserver.
    if [ -n "$E2E_WINE" ] && [ -n "${WINEPREFIX:-}" ]; then
        wine_beenden "$WINEPREFIX"
    fi
    local i
    for ((i = ${#_E2E_SERVER_PIDS[@]} - 1; i >= 0; i--)); do
        _e2e_reap "${_E2E_SERVER_PIDS[$i]}"
    done
    _E2E_SERVER_PIDS=()
    if [ -n "$_E2E_WM_PID" ]; then
        _e2e_reap "$_E2E_WM_PID"
        _E2E_WM_PID=
    fi
    # Last, so that every client above ends through its own close, not an
    # I/O error; SIGTERM lets Xvfb remove its lock file and socket.
    if [ -n "$_E2E_XVFB_PID" ]; then
        _e2e_reap "$_E2E_XVFB_PID"
        _E2E_XVFB_PID=
    fi
    if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then
        rm -rf "$E2E_TMP"
    fi
}

_e2e_need() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] ||
        e2e_fail "missing tools: ${missing[*]} (scripts/install-deps.sh installs them)"
}

# ---------------------------------------------------------------------------
# X server and window manager

_e2e_display_ready() {
    local line
    [ -s "$E2E_TMP/displayfd" ] || {
        _e2e_alive "$_E2E_XVFB_PID" || return 0
        return 1
    }
    IFS= read -r line <"$E2E_TMP/displayfd" || return 1
    [[ $line =~ ^[0-9]+$ ]]
}

_e2e_wm_ready() {
    local out check
    _e2e_alive "$_E2E_WM_PID" || return 0
    out=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    [[ $out =~ window\ id\ \#\ (0x[0-9a-fA-F]+) ]] || return 1
    check=${BASH_REMATCH[1]}
    # The property can outlive a window manager; its check window cannot.
    xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

# Our own openbox configuration, so that the system's defaults (desktop
# switching, A-Escape lowering the window, ...) cannot take keys meant for the
# program. A-F4 closes the active window the normal way (WM_DELETE_WINDOW).
_e2e_write_openbox_rc() {
    cat >"$1" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus>
    <focusNew>yes</focusNew>
    <followMouse>no</followMouse>
  </focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
EOF
}

# A test killed outright (CTest's timeout sends SIGKILL) runs no trap; its
# processes die with it, but its temp dir stays. The pid in the name tells
# whether its test is gone.
_e2e_sweep_tmp() {
    local dir pid
    for dir in "${TMPDIR:-/tmp}"/tarvo-e2e.*.*; do
        if [ ! -d "$dir" ] || [ ! -O "$dir" ]; then
            continue
        fi
        pid=${dir##*/tarvo-e2e.}
        pid=${pid%%.*}
        [[ $pid =~ ^[0-9]+$ ]] || continue
        kill -0 "$pid" 2>/dev/null || rm -rf "$dir"
    done
}

# The test's own temporary directory and XDG directories, and an environment
# that nothing of the developer's session leaks into.
e2e_umgebung() {
    [ -z "$E2E_TMP" ] || return 0
    _e2e_sweep_tmp
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-e2e.$_E2E_MAIN_PID.XXXXXXXX")
    chmod 700 "$E2E_TMP"
    mkdir -m 700 "$E2E_TMP/config" "$E2E_TMP/runtime" "$E2E_TMP/cache" "$E2E_TMP/data" "$E2E_TMP/state"

    # Nothing of the developer's session may leak in: no session manager or
    # D-Bus session (a tray icon would land in the real panel), no desktop
    # that makes Qt load another platform theme, no input method, no scaling.
    unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XAUTHORITY \
        XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION \
        KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
        QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE XMODIFIERS GTK_IM_MODULE \
        QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
    export XDG_CONFIG_HOME="$E2E_TMP/config"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    export XDG_CACHE_HOME="$E2E_TMP/cache"
    export XDG_DATA_HOME="$E2E_TMP/data"
    export XDG_STATE_HOME="$E2E_TMP/state"
    E2E_SETTINGS_FILE="$XDG_CONFIG_HOME/$E2E_SETTINGS_APP/$E2E_SETTINGS_APP.conf"
}

e2e_start_x() {
    [ -z "$_E2E_XVFB_PID" ] || e2e_fail "e2e_start_x called twice"
    _e2e_need Xvfb openbox xdotool xclip xprop xmodmap
    e2e_umgebung

    # -displayfd: the server picks a free display itself and reports it, so
    # parallel tests cannot race for a number. Every process writes to a log
    # file: one left holding the test's stdout would keep CTest waiting.
    : >"$E2E_TMP/displayfd"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
        3>"$E2E_TMP/displayfd" </dev/null >"$E2E_TMP/xvfb.log" 2>&1 &
    _E2E_XVFB_PID=$!
    _e2e_poll "$E2E_TIMEOUT" _e2e_display_ready ||
        e2e_fail "Xvfb reported no display within ${E2E_TIMEOUT}s"
    _e2e_alive "$_E2E_XVFB_PID" ||
        e2e_fail "Xvfb ended at start: $(tail -n 3 "$E2E_TMP/xvfb.log" | tr '\n' ' ')"
    IFS= read -r E2E_DISPLAY <"$E2E_TMP/displayfd"
    export DISPLAY=":$E2E_DISPLAY"
    e2e_log "Xvfb pid $_E2E_XVFB_PID on $DISPLAY"

    _e2e_write_openbox_rc "$E2E_TMP/openbox-rc.xml"
    openbox --sm-disable --config-file "$E2E_TMP/openbox-rc.xml" \
        </dev/null >"$E2E_TMP/openbox.log" 2>&1 &
    _E2E_WM_PID=$!
    _e2e_poll "$E2E_TIMEOUT" _e2e_wm_ready ||
        e2e_fail "openbox did not come up within ${E2E_TIMEOUT}s"
    _e2e_alive "$_E2E_WM_PID" ||
        e2e_fail "openbox ended at start: $(tail -n 3 "$E2E_TMP/openbox.log" | tr '\n' ' ')"
    e2e_log "openbox pid $_E2E_WM_PID is managing the screen"

    if [ -n "$E2E_WINE" ]; then
        wine_programm >/dev/null || e2e_fail "Wine is missing (wine64)"
        wine_prefix_kopieren "$E2E_TMP/wine" || e2e_fail "no Wine prefix could be prepared"
        export WINEPREFIX="$E2E_TMP/wine"
        e2e_log "Wine prefix $WINEPREFIX"
    fi
}

# The X server goes away under its clients (the window manager goes first,
# so that nothing else answers for it).
e2e_kill_x() {
    [ -n "$_E2E_XVFB_PID" ] || e2e_fail "e2e_kill_x: no X server"
    {
        [ -z "$_E2E_WM_PID" ] || _e2e_reap "$_E2E_WM_PID"
        kill -TERM "$_E2E_XVFB_PID" || true
        _e2e_poll "$E2E_TIMEOUT" _e2e_dead "$_E2E_XVFB_PID" || kill -KILL "$_E2E_XVFB_PID"
        wait "$_E2E_XVFB_PID" || true
    } 2>/dev/null
    _E2E_WM_PID=
    _E2E_XVFB_PID=
    e2e_log "X server gone"
}

# A private D-Bus session bus for the test's processes, its address in
# DBUS_SESSION_BUS_ADDRESS; nothing is started by activation, so that no
# service of the machine (a real portal, say) answers in a test's place.
e2e_start_session_bus() {
    [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 0
    _e2e_need dbus-daemon dbus-send
    e2e_umgebung
    mkdir -p "$E2E_TMP/dbus-dienste"
    cat >"$E2E_TMP/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$E2E_TMP</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$E2E_TMP/dbus-dienste</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    : >"$E2E_TMP/bus"
    dbus-daemon --config-file="$E2E_TMP/bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$E2E_TMP/bus" </dev/null >"$E2E_TMP/dbus.log" 2>&1 &
    e2e_track_server_pid $!
    e2e_wait_for test -s "$E2E_TMP/bus" || e2e_fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# The accessibility bus, as a desktop starts it for screen readers: its
# launcher on the private session bus (started here if need be) announces it
# on the X server's root window, where AT-SPI clients find it. Qt's bridge to
# it is switched on for the program.
e2e_start_a11y() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] ||
        e2e_fail "$launcher is missing (scripts/install-deps.sh installs at-spi2-core)"
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || e2e_start_session_bus
    "$launcher" --launch-immediately </dev/null >"$E2E_TMP/atspi.log" 2>&1 &
    e2e_track_pid $!
    e2e_wait_for _e2e_a11y_ready
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
_e2e_a11y_ready() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'; }

# A dark desktop for the programs started from now on: Qt's Fusion style
# with the "darker" colour scheme, through the qt6ct platform theme as a
# desktop without its own Qt integration sets it.
e2e_dark_palette() {
    local schema=/usr/share/qt6ct/colors/darker.conf
    [ -f "$schema" ] || e2e_fail "qt6ct is missing (scripts/install-deps.sh installs it)"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' "$schema" \
        >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct
}

# ---------------------------------------------------------------------------
# The program

# The markup of the built-in HTML standard for an address that is its own
# link text.
e2e_markup() {  # URL
    printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"
}

# The program called as a command line (a start that hands its command on):
# its exit status, stdout and stderr in RC, OUT and ERR.
e2e_aufruf() {  # ARGS...
    RC=0
    timeout 20 "$(e2e_bin)" "$@" </dev/null >"$E2E_TMP/aufruf.out" 2>"$E2E_TMP/aufruf.err" || RC=$?
    OUT=$(cat "$E2E_TMP/aufruf.out")
    ERR=$(cat "$E2E_TMP/aufruf.err")
}

e2e_assert_contains() {  # TEXT PART WHAT
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    [[ $1 == *"$2"* ]] || e2e_fail "$3 is $(_e2e_show "$1"), expected it to contain $(_e2e_show "$2")"
}

e2e_bin() {
    local bin=${TARVO_BIN:-build/tarvo-linkgenerator}
    [ -z "$E2E_WINE" ] || bin=${TARVO_BIN:-build-windows/portabel/tarvo-linkgenerator.exe}
    case $bin in
        /*) ;;
        *) bin="$E2E_REPO/$bin" ;;
    esac
    printf '%s' "$bin"
}

# The program's visible window with exactly our title. xdotool's --name is a
# case-insensitive regex, so the exact title is checked once more.
_e2e_find_window() {
    local ids id
    ids=$(xdotool search --all --onlyvisible --pid "$_E2E_APP_PID" \
        --name "^${E2E_TITLE//./\\.}\$" 2>/dev/null) || return 1
    for id in $ids; do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$E2E_TITLE" ]; then
            E2E_WID=$id
            return 0
        fi
    done
    return 1
}

_e2e_window_or_exit() {
    _e2e_alive "$_E2E_APP_PID" || return 0
    _e2e_find_window
}

_e2e_is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_WID" ] &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$E2E_WID" ]
}

# Fails the test if the program is gone, with its exit status.
_e2e_require_app() {
    [ -n "$_E2E_APP_PID" ] || e2e_fail "the program is not running (no e2e_start_app)"
    if ! _e2e_alive "$_E2E_APP_PID"; then
        local rc=0
        if [ -n "$_E2E_APP_FREMD" ]; then
            rc=unknown
        else
            wait "$_E2E_APP_PID" 2>/dev/null || rc=$?
        fi
        _E2E_APP_PID=
        _E2E_APP_FREMD=
        e2e_fail "the program ended unexpectedly with status $rc"
    fi
}

# Raises and focuses the program's window and waits until it has the keyboard.
# Asked again each second while it has not: a window manager drops a request
# for a window that its program is still mapping again (Wine does so when the
# styles change right after the first show).
_e2e_activate_try() {
    _e2e_is_active && return 0
    _e2e_now
    if [ "$_E2E_NOW" -ge "$_E2E_NEXT_ACTIVATE" ]; then
        timeout 10 xdotool windowactivate "$E2E_WID" >/dev/null 2>&1 || true
        _E2E_NEXT_ACTIVATE=$((_E2E_NOW + 1000))
    fi
    return 1
}
e2e_activate() {
    _e2e_require_app
    timeout 10 xdotool windowactivate --sync "$E2E_WID" >/dev/null 2>&1 || true
    _e2e_now
    _E2E_NEXT_ACTIVATE=$((_E2E_NOW + 1000))
    _e2e_poll "$E2E_TIMEOUT" _e2e_activate_try ||
        e2e_fail "window $E2E_WID did not become active (active: $(xdotool getactivewindow 2>/dev/null || echo none))"
}

# e2e_launch [ARGS...]: starts the program without waiting for its window
# (a message box may come first).
e2e_launch() {
    [ -n "${DISPLAY:-}" ] && [ -n "$E2E_TMP" ] ||
        e2e_fail "e2e_launch needs e2e_start_x (or a compositor of kompositor.sh) first"
    if [ -n "$_E2E_APP_PID" ] && _e2e_alive "$_E2E_APP_PID"; then
        e2e_fail "the program is already running (pid $_E2E_APP_PID)"
    fi
    local bin
    bin=$(e2e_bin)
    [ -x "$bin" ] || e2e_fail "program not found: $bin (build it, or set TARVO_BIN)"
    _E2E_APP_RUNS=$((_E2E_APP_RUNS + 1))
    printf -- '--- run %d: %s %s\n' "$_E2E_APP_RUNS" "$bin" "$*" >>"$E2E_TMP/app.log"
    if [ -n "$E2E_WINE" ]; then
        # The Unix process of wine becomes the Windows program itself.
        "$(wine_programm)" "$bin" "$@" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
    else
        QT_QPA_PLATFORM=xcb "$bin" "$@" </dev/null >>"$E2E_TMP/app.log" 2>&1 &
    fi
    _E2E_APP_PID=$!
    E2E_WID=
}

# Waits for the program's main window and gives it the focus.
e2e_attach_app() {
    local timeout=$(( E2E_TIMEOUT * 2 ))
    _e2e_poll "$timeout" _e2e_window_or_exit ||
        e2e_fail "no visible window titled $(_e2e_show "$E2E_TITLE") within ${timeout}s"
    _e2e_require_app
    e2e_log "program pid $_E2E_APP_PID, window $E2E_WID"
    e2e_activate
}

# e2e_start_app [ARGS...]
e2e_start_app() {
    e2e_launch "$@"
    e2e_attach_app
}

# e2e_adopt_app [--ohne-fenster]: the program that a command line started as
# a process of its own (not the test's child), found as the process of the
# tested program that holds the instance lock, in the runtime directory or
# beside the settings. From then on it is handled as one e2e_launch started,
# except that its exit status stays unknown (_E2E_APP_RC empty). Waits for
# its main window unless told --ohne-fenster (a start-up box may come first).
e2e_adopt_app() {
    if [ -n "$_E2E_APP_PID" ] && _e2e_alive "$_E2E_APP_PID"; then
        e2e_fail "the program is already running (pid $_E2E_APP_PID)"
    fi
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    if [ -n "$E2E_WINE" ]; then
        # Under Wine, the process of the program's window.
        _e2e_poll "$(( E2E_TIMEOUT * 2 ))" _e2e_find_window_holder ||
            e2e_fail "no window of the program within $(( E2E_TIMEOUT * 2 ))s"
    else
        _e2e_poll "$E2E_TIMEOUT" _e2e_find_lock_holder ||
            e2e_fail "no process of the program holds the instance lock within ${E2E_TIMEOUT}s"
    fi
    _E2E_APP_PID=$_E2E_FOUND
    _E2E_APP_FREMD=$(_e2e_startzeit "$_E2E_APP_PID")
    E2E_WID=
    e2e_log "adopted program pid $_E2E_APP_PID"
    [ "${1:-}" = --ohne-fenster ] || e2e_attach_app
}
_e2e_find_window_holder() {
    local id
    id=$(xdotool search --onlyvisible --name "^${E2E_TITLE//./\\.}\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] || return 1
    _E2E_FOUND=$(xdotool getwindowpid "$id" 2>/dev/null)
    [ -n "$_E2E_FOUND" ]
}
_e2e_find_lock_holder() {
    local bin lock fd pid eltern line
    bin=$(readlink -f "$(e2e_bin)")
    _E2E_FOUND=
    for lock in "$XDG_RUNTIME_DIR/tarvo-linkgenerator.lock" \
        "$XDG_CONFIG_HOME/$E2E_SETTINGS_APP/tarvo-linkgenerator.lock"; do
        [[ $lock == /* ]] || continue
        while IFS= read -r fd; do
            pid=${fd#/proc/}
            pid=${pid%%/*}
            [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$bin" ] || continue
            # Not a caller of the test's own that still holds it for a moment.
            eltern=
            while IFS= read -r line; do
                case $line in PPid:*) eltern=${line//[!0-9]/}; break ;; esac
            done <"/proc/$pid/status"
            [ "$eltern" != "$_E2E_MAIN_PID" ] || continue
            _E2E_FOUND=$pid
            return 0
        done < <(find /proc/[0-9]*/fd -maxdepth 1 -lname "$lock" 2>/dev/null)
    done
    return 1
}

# A visible window of process PID titled exactly TITLE; its id in E2E_BOX.
e2e_wait_window() {  # PID TITLE
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    _e2e_poll "$E2E_TIMEOUT" _e2e_find_titled "$1" "$2" ||
        e2e_fail "no window titled $(_e2e_show "$2") within ${E2E_TIMEOUT}s"
    timeout 10 xdotool windowactivate --sync "$E2E_BOX" >/dev/null 2>&1 || true
}
_e2e_find_titled() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name . 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ]; then
            E2E_BOX=$id
            return 0
        fi
    done
    return 1
}

# (The status of a program not started by the test is unknown: empty.)
_e2e_wait_app_exit() {  # SECONDS -> 0 and status in _E2E_APP_RC, or 1
    _e2e_poll "$1" _e2e_dead "$_E2E_APP_PID" || return 1
    _E2E_APP_RC=
    if [ -z "$_E2E_APP_FREMD" ]; then
        _E2E_APP_RC=0
        wait "$_E2E_APP_PID" 2>/dev/null || _E2E_APP_RC=$?
    fi
    _E2E_APP_PID=
    _E2E_APP_FREMD=
    E2E_WID=
}

# Closes the program as a user does (Alt+F4: the window manager asks the window
# to close), so that its normal shutdown runs; fails the test if it does not
# end, or ends with an error status.
e2e_stop_app() {
    _e2e_require_app
    e2e_activate
    xdotool key --clearmodifiers alt+F4
    local timeout=$(( E2E_TIMEOUT + 5 ))
    if ! _e2e_wait_app_exit "$timeout"; then
        _e2e_diagnose || true
        _e2e_reap "$_E2E_APP_PID"
        _E2E_APP_PID=
        e2e_fail "the program did not end within ${timeout}s after Alt+F4"
    fi
    [ -z "$_E2E_APP_RC" ] || [ "$_E2E_APP_RC" -eq 0 ] ||
        e2e_fail "the program ended with status $_E2E_APP_RC after Alt+F4"
    e2e_log "program closed"
}

# Ends the program the hard way: no shutdown code of its own runs.
e2e_kill_app() {
    [ -n "$_E2E_APP_PID" ] || e2e_fail "e2e_kill_app: the program is not running"
    # Inside the redirection, so that bash's "Killed" job notice stays out of
    # the test's output.
    {
        kill -KILL "$_E2E_APP_PID" || true
        _e2e_wait_app_exit "$E2E_TIMEOUT" || e2e_fail "the program survived SIGKILL"
    } 2>/dev/null
    e2e_log "program killed"
}

# ---------------------------------------------------------------------------
# Keyboard. XTEST input to whatever has the focus: Qt ignores events that
# xdotool sends to a window directly (--window), as they are synthetic.

# A character that the keyboard map lacks xdotool types by binding it to a
# spare key for a moment and unbinding it right after; a client that reads
# the key press only after the unbinding gets another character or none. So
# each such character gets a spare key of its own first, for the rest of the
# test, and xdotool finds it there.
_e2e_tasten_belegen() {  # TEXT
    local text=$1 i zeichen wert name karte frei
    karte=
    for ((i = 0; i < ${#text}; i++)); do
        zeichen=${text:i:1}
        printf -v wert '%d' "'$zeichen"
        [ "$wert" -gt 126 ] || continue
        # The keysym xdotool looks for: Latin-1 as it is, the rest as Unicode.
        [ "$wert" -lt 256 ] || wert=$((wert | 0x1000000))
        [ -n "$karte" ] || karte=$(xmodmap -pk 2>/dev/null)
        if grep -qiE "0x0*$(printf '%x' "$wert")[^0-9a-f]" <<<"$karte"; then
            continue
        fi
        frei=$(xmodmap -pke 2>/dev/null) || return 0
        frei=$(awk '$4 == "" { print $2; exit }' <<<"$frei")
        [ -n "$frei" ] || return 0 # no spare key: xdotool binds one itself
        printf -v name 'U%04X' "$(( wert & 0xffffff ))"
        xmodmap -e "keycode $frei = $name $name" 2>/dev/null || return 0
        karte=$(xmodmap -pk 2>/dev/null)
    done
}

e2e_type() {  # TEXT
    _e2e_tasten_belegen "$1"
    xdotool type --clearmodifiers --delay "${E2E_TYPE_DELAY:-20}" -- "$1"
}

e2e_key() {  # KEYS... (xdotool names: Return, alt+a, ctrl+v, Down, ...)
    local out
    out=$(xdotool key --clearmodifiers -- "$@" 2>&1)
    # xdotool only warns about a key name it does not know and sends nothing.
    [[ $out != *"No such key name"* ]] || e2e_fail "e2e_key $*: ${out%%$'\n'*}"
    [ -z "$out" ] || printf '%s\n' "$out" >&2
}

# ---------------------------------------------------------------------------
# CLIPBOARD selection

# Reads the clipboard into E2E_CLIP exactly (a command substitution alone would
# drop trailing newlines); returns 1 when nobody owns it.
_e2e_clip_read() {
    local out
    if out=$(timeout 3 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null; rc=$?; printf x; exit $rc); then
        E2E_CLIP=${out%x}
        return 0
    fi
    E2E_CLIP=
    return 1
}

_e2e_clip_is() {
    _e2e_clip_read && [ "$E2E_CLIP" = "$1" ]
}

e2e_clip_get() {
    _e2e_clip_read || return 1
    printf '%s' "$E2E_CLIP"
}

# Puts TEXT on the clipboard. xclip stays in the foreground (-quiet) as our own
# child, so cleanup can end it; it ends by itself when another client takes the
# selection. Its output goes to a log: an xclip holding the test's stdout
# would keep CTest waiting for it.
e2e_clip_set() {  # TEXT
    _E2E_CLIP_SEQ=$((_E2E_CLIP_SEQ + 1))
    local file="$E2E_TMP/clip.$_E2E_CLIP_SEQ"
    printf '%s' "$1" >"$file"
    xclip -quiet -selection clipboard -i "$file" </dev/null >>"$E2E_TMP/xclip.log" 2>&1 &
    _E2E_EXTRA_PIDS+=($!)
    _e2e_poll "$E2E_TIMEOUT" _e2e_clip_is "$1" ||
        e2e_fail "xclip did not take the clipboard within ${E2E_TIMEOUT}s"
}

# Waits until the clipboard holds exactly EXPECTED.
e2e_wait_clip() {  # EXPECTED [SECONDS]
    local expected=$1 timeout=${2:-$E2E_TIMEOUT} last
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    _e2e_poll "$timeout" _e2e_clip_is "$expected" && return 0
    if _e2e_clip_read; then last=$(_e2e_show "$E2E_CLIP"); else last="(clipboard has no owner)"; fi
    e2e_fail "clipboard did not become $(_e2e_show "$expected") within ${timeout}s; last value: $last"
}

# ---------------------------------------------------------------------------
# Screen

e2e_screenshot() {  # FILE
    if ! command -v import >/dev/null 2>&1; then
        echo "e2e_screenshot: ImageMagick's import is missing" >&2
        return 1
    fi
    timeout 30 import -display "$DISPLAY" -window root "$1"
}

# ---------------------------------------------------------------------------
# Settings (the program's QSettings INI file)

e2e_settings_file() { printf '%s' "$E2E_SETTINGS_FILE"; }

# e2e_setting KEY: prints the value of KEY in section [Startup] of the
# program's settings file (keys match whatever their letter case) and leaves
# it, exact, in E2E_SETTING; status 1 when there is no such key. The file is
# read by QSettings, as the program reads it (werkzeuge/einstellung).
e2e_setting() {
    local out rc=0
    E2E_SETTING=
    if [ -n "$E2E_WINE" ]; then
        _e2e_registry_wert "$1" || return 1
        printf '%s' "$E2E_SETTING"
        return 0
    fi
    [ -f "$E2E_SETTINGS_FILE" ] || return 1
    out=$("$(_e2e_werkzeug einstellung E2E_EINSTELLUNG)" "$E2E_SETTINGS_FILE" "$1"; rc=$?
        printf x; exit $rc) || rc=$?
    [ "$rc" -eq 0 ] || {
        [ "$rc" -eq 1 ] || e2e_fail "reading $1 from the settings failed (status $rc)"
        return 1
    }
    E2E_SETTING=${out%x}
    printf '%s' "$E2E_SETTING"
}

# The path of a helper program of tests/e2e/werkzeuge: from its environment
# variable when CTest gives it, else from the everyday build.
_e2e_werkzeug() {  # NAME VARIABLE
    local pfad=${!2:-$E2E_REPO/build/tests/e2e/$1}
    [ -z "$E2E_WINE" ] || pfad=${!2:-$E2E_REPO/build-windows/tests/e2e/wine/$1}
    [ -x "$pfad" ] || e2e_fail "helper program $1 not found at $pfad (build it)"
    printf '%s' "$pfad"
}

e2e_assert_setting() {  # KEY EXPECTED
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    if [ -n "$E2E_WINE" ]; then
        e2e_setting "$1" >/dev/null || e2e_fail "$E2E_SETTINGS_KEY has no value $1"
        [ "$E2E_SETTING" = "$2" ] ||
            e2e_fail "registry value $1 is $(_e2e_show "$E2E_SETTING"), expected $(_e2e_show "$2")"
        return 0
    fi
    if ! e2e_setting "$1" >/dev/null; then
        [ -f "$E2E_SETTINGS_FILE" ] || e2e_fail "no settings file at $E2E_SETTINGS_FILE"
        echo "--- $E2E_SETTINGS_FILE ---" >&2
        sed 's/^/  | /' "$E2E_SETTINGS_FILE" >&2
        e2e_fail "[Startup] $1 is missing from the settings file"
    fi
    [ "$E2E_SETTING" = "$2" ] ||
        e2e_fail "[Startup] $1 is $(_e2e_show "$E2E_SETTING"), expected $(_e2e_show "$2")"
}

# Writes the settings file before the program starts: each argument is one
# KEY=VALUE line of section [Startup].
e2e_preset() {  # KEY=VALUE...
    if [ -n "$E2E_WINE" ]; then
        _e2e_registry_setzen "$@"
        return
    fi
    mkdir -p "$(dirname "$E2E_SETTINGS_FILE")"
    { echo '[Startup]'; printf '%s\n' "$@"; } >"$E2E_SETTINGS_FILE"
}

# ---------------------------------------------------------------------------
# Wine: the program's registry and the Windows view of its window

# A Windows program of the prefix (reg, regedit, start, ...) or a Unix path
# to one; its output on stdout.
_e2e_wine() {
    "$(wine_programm)" "$@"
}

# Another Windows program in front: Wine's Notepad, active, its window in
# E2E_NOTEPAD.
_e2e_notepad_da() {
    E2E_NOTEPAD=$(xdotool search --onlyvisible --name 'Notepad$' 2>/dev/null | head -n 1)
    [ -n "$E2E_NOTEPAD" ]
}
_e2e_notepad_vorn() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_NOTEPAD" ]; }
e2e_wine_notepad_in_front() {
    _e2e_wine notepad </dev/null >/dev/null 2>&1 &
    e2e_track_pid $!
    e2e_wait_for _e2e_notepad_da
    timeout 10 xdotool windowactivate --sync "$E2E_NOTEPAD" >/dev/null 2>&1 || true
    e2e_wait_for _e2e_notepad_vorn
}

# The value of KEY in the program's section of the registry into E2E_SETTING
# (value names meet whatever their letter case); status 1 when there is none.
# reg.exe prints "    NAME    REG_SZ    VALUE".
_e2e_registry_wert() {  # KEY
    local zeile
    zeile=$(_e2e_wine reg query "$E2E_SETTINGS_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        grep -i -m 1 "^    $1    REG_SZ") || return 1
    E2E_SETTING=${zeile#*    REG_SZ    }
    [ "$E2E_SETTING" != "$zeile" ] || E2E_SETTING=
}

# Replaces the program's settings by KEY=VALUE values, as one .reg file
# that regedit imports.
_e2e_registry_setzen() {  # KEY=VALUE...
    local datei="$E2E_TMP/preset.reg" paar schluessel wert
    _e2e_wine reg delete "HKCU\\Software\\$E2E_SETTINGS_APP" /f >/dev/null 2>&1 || true
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n' "$E2E_SETTINGS_KEY"
        for paar in "$@"; do
            schluessel=${paar%%=*}
            wert=${paar#*=}
            wert=${wert//\\/\\\\}
            wert=${wert//\"/\\\"}
            printf '"%s"="%s"\r\n' "$schluessel" "$wert"
        done
    } >"$datei"
    _e2e_wine regedit /S "$(wine_pfad "$datei")" >/dev/null 2>&1 ||
        e2e_fail "regedit did not import the settings"
}

# The program's window as Windows sees it: "STYLE EXSTYLE LEFT TOP RIGHT
# BOTTOM CLIENTX CLIENTY CLIENTW CLIENTH" (styles in hex, the client's origin
# on the screen), through werkzeuge/fensterstil.c; status 1 when no window
# has the title.
e2e_fensterstil() {  # [TITLE]
    _e2e_wine "$(_e2e_werkzeug fensterstil.exe E2E_FENSTERSTIL)" "${1:-$E2E_TITLE}" | tr -d '\r'
}

# Whether an extended style bit (hex, as 0x40000) is set on the window.
e2e_hat_exstil() {  # BIT
    local stil exstil _
    read -r stil exstil _ < <(e2e_fensterstil) || return 1
    (( 0x$exstil & $1 ))
}

# ---------------------------------------------------------------------------
# The window as the window manager sees it

# "X Y W H" of the client area on the screen. Under Wine the X window
# holds the caption and frame that Wine draws itself: Windows says where the
# client is.
e2e_client_geometry() {
    if [ -n "$E2E_WINE" ]; then
        local werte
        read -r -a werte < <(e2e_fensterstil)
        echo "${werte[6]} ${werte[7]} ${werte[8]} ${werte[9]}"
        return
    fi
    xwininfo -id "$E2E_WID" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2}
        END {print x, y, w, h}'
}

# "LEFT RIGHT TOP BOTTOM" of the frame the window manager draws (0 0 0 0: none).
e2e_frame_extents() {
    local v
    v=$(xprop -id "$E2E_WID" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    printf '%s' "${v:-0 0 0 0}"
}

# "X Y" of the outer top-left corner, frame included.
e2e_outer_corner() {
    local x y w h l r t b
    if [ -n "$E2E_WINE" ]; then
        read -r _ _ x y _ < <(e2e_fensterstil)
        echo "$x $y"
        return
    fi
    read -r x y w h < <(e2e_client_geometry)
    read -r l r t b < <(e2e_frame_extents)
    echo "$((x - l)) $((y - t))"
}

e2e_corner_is() { [ "$(e2e_outer_corner)" = "$1" ]; }

# A left-button drag on a free area (the caption "Hier Link einfügen:"), in
# two steps: the window moves by exactly the pointer's travel.
e2e_drag_by() {  # DX DY
    local before x y
    before=$(e2e_outer_corner)
    e2e_pointer_to Label1
    xdotool mousedown 1
    xdotool mousemove_relative -- "$(($1 / 2))" "$(($2 / 2))"
    xdotool mousemove_relative -- "$(($1 - $1 / 2))" "$(($2 - $2 / 2))"
    xdotool mouseup 1
    read -r x y <<<"$before"
    e2e_wait_for e2e_corner_is "$((x + $1)) $((y + $2))"
    e2e_assert_eq "$(e2e_outer_corner)" "$((x + $1)) $((y + $2))" "corner after dragging by $1 $2"
}

e2e_has_wm_state() {  # ATOM (e.g. _NET_WM_STATE_ABOVE)
    xprop -id "$E2E_WID" _NET_WM_STATE 2>/dev/null | grep -qw "$1"
}

# Points of the main window's client area by the name of what is there, in
# pixels of the controls' designed twips at 96 DPI (15 twips a pixel), so that
# a test says what it clicks and a moved control is mended here once.
declare -gA E2E_PUNKT=(
    [Command2]="60 8"       # "Aus Zwischenablage"
    [Command3]="140 8"      # shrink
    [Command4]="140 8"      # enlarge, at the same place
    [Command8]="168 8"      # the "X" of the small window without caption
    [Command5]="143 112"    # the menu button
    [Command6]="118 112"    # "?", the help box
    [Label1]="100 22"       # "Hier Link einfügen:", a free area to drag by
    [eingabe]="60 39"       # the input box
    [eingabePfeil]="145 39" # the arrow that opens the history list
    [eingabeListe1]="40 59" # the first entry of the open history list below it
    [altText]="60 71"       # the link-text box
)

# The options dialog, opened from the menu: its window id in E2E_BOX.
E2E_OPTIONEN_TITEL='Tarvo Linkgenerator - Optionen'
e2e_open_options() {
    e2e_activate
    e2e_click Command5
    e2e_key o
    e2e_wait_window "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL"
}
# The link standards submenu, behind the arrow button at the bottom right:
# "Linkstandards" is the menu's fourth entry, "Konfigurieren..." the first of
# its submenu. The editor's title in E2E_STANDARDS_TITEL.
E2E_STANDARDS_TITEL='Tarvo Linkgenerator - Benutzerdefinierte Linkstandards'
e2e_open_standards_menu() {
    e2e_activate
    e2e_click Command5
    e2e_key Down Down Down Down Right
}
e2e_options_closed() {
    ! xdotool search --all --onlyvisible --name "^${E2E_OPTIONEN_TITEL}\$" >/dev/null 2>&1
}

# Points of the options dialog's client area.
declare -gA E2E_OPTIONEN_PUNKT=(
    [Option1_1]="30 48" # "Im Systemtray anzeigen"
    [Label8]="196 16"   # the "?" of "Anzeigeoptionen", its help box
    [Combo1]="108 138"  # "Titelleiste und Fensterrahmen anzeigen", closed
    [Text1]="108 201"   # the image endings
    [Text4]="168 337"   # the smiley ending
    [Command6]="240 322" # "Neuen Hotkey erfassen"
    [Label2]="26 384"    # the link "eMail"
    [Label4]="124 384"   # the link "Programmhomepage"
)

# Moves the pointer to a point of the options dialog, shown as window E2E_BOX
# (e2e_wait_window), and clicks there unless told "--nur-zeigen".
e2e_options_click() {  # NAME [--nur-zeigen]
    local x y px py
    read -r px py <<<"${E2E_OPTIONEN_PUNKT[$1]:?no such point of the options dialog: $1}"
    if [ -n "$E2E_WINE" ]; then
        # Wine draws the caption inside the X window: Windows says where the
        # client is.
        local werte
        read -r -a werte < <(e2e_fensterstil "$E2E_OPTIONEN_TITEL")
        x=${werte[6]}
        y=${werte[7]}
    else
        x=$(xwininfo -id "$E2E_BOX" | awk '/Absolute upper-left X/ {print $4}')
        y=$(xwininfo -id "$E2E_BOX" | awk '/Absolute upper-left Y/ {print $4}')
    fi
    xdotool mousemove "$((x + px))" "$((y + py))"
    [ "${2:-}" = --nur-zeigen ] || xdotool click 1
}

# "X Y" of a point given as NAME (a key of E2E_PUNKT) or as X Y.
_e2e_punkt() {  # NAME | X Y
    if [ -n "${E2E_PUNKT[$1]+x}" ]; then
        printf '%s\n' "${E2E_PUNKT[$1]}"
    else
        printf '%s %s\n' "$1" "$2"
    fi
}

# Moves the pointer to a point of the client area.
e2e_pointer_to() {  # NAME | X Y
    local x y w h px py
    read -r px py < <(_e2e_punkt "$@")
    read -r x y w h < <(e2e_client_geometry)
    xdotool mousemove "$((x + px))" "$((y + py))"
}

# A click at a point of the client area (button 1 left, 3 right).
e2e_click() {  # NAME [BUTTON] | X Y [BUTTON]
    if [ -n "${E2E_PUNKT[$1]+x}" ]; then
        e2e_pointer_to "$1"
        xdotool click "${2:-1}"
    else
        e2e_pointer_to "$1" "$2"
        xdotool click "${3:-1}"
    fi
}

# Drags with the left button from screen point X1 Y1 to X2 Y2 as a hand does:
# pressed, moved in steps at a hand's pace (a drag starts only after a few
# pixels, and the drop target learns of the drag from the moves over it),
# released.
e2e_drag() {  # X1 Y1 X2 Y2
    local x1=$1 y1=$2 x2=$3 y2=$4 i schritte=12
    xdotool mousemove --sync "$x1" "$y1" mousedown 1
    for ((i = 1; i <= schritte; i++)); do
        xdotool mousemove --sync "$((x1 + (x2 - x1) * i / schritte))" \
            "$((y1 + (y2 - y1) * i / schritte))" sleep 0.05
    done
    xdotool mousemove --sync "$((x2 + 1))" "$y2" sleep 0.05 mousemove --sync "$x2" "$y2" \
        sleep 0.05 mouseup 1
}

# "X Y" on the screen of a point of the client area.
e2e_screen_point() {  # NAME | X Y
    local x y w h px py
    read -r px py < <(_e2e_punkt "$@")
    read -r x y w h < <(e2e_client_geometry)
    echo "$((x + px)) $((y + py))"
}

e2e_app_running() {
    [ -n "$_E2E_APP_PID" ] && _e2e_alive "$_E2E_APP_PID"
}

# Waits until the program has ended by itself; fails if it does not.
e2e_wait_app_exit() {
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    _e2e_wait_app_exit "$E2E_TIMEOUT" || e2e_fail "the program did not end within ${E2E_TIMEOUT}s"
}

# Puts TEXT (or a file's bytes with a MIME type) on the clipboard without
# waiting to read it back: a watching program replaces it at once.
e2e_clip_put() {  # TEXT [MIME-TYPE]
    _E2E_CLIP_SEQ=$((_E2E_CLIP_SEQ + 1))
    local file="$E2E_TMP/clip.$_E2E_CLIP_SEQ"
    printf '%s' "$1" >"$file"
    e2e_clip_put_file "$file" "${2:-UTF8_STRING}"
}

e2e_clip_put_file() {  # FILE MIME-TYPE
    xclip -quiet -selection clipboard -t "$2" -i "$1" </dev/null >>"$E2E_TMP/xclip.log" 2>&1 &
    _E2E_EXTRA_PIDS+=($!)
}

# Takes the clipboard with werkzeuge/formbesitzer: each FORM (an atom name such
# as text/plain;charset=utf-8 or COMPOUND_TEXT) offers its TEXT, and no other
# form is offered. --stueckweise N sends the text in pieces of N bytes,
# --endlos in pieces without end, --geht ends the owner on the first request
# for the text. Returns once it owns the clipboard; its pid in E2E_OWNER_PID.
e2e_clip_forms() {  # [--stueckweise N] [--endlos] [--geht] FORM TEXT [FORM TEXT...]
    local optionen=() argumente=() datei
    while [[ $1 == --* ]]; do
        optionen+=("$1")
        [ "$1" != --stueckweise ] || { optionen+=("$2"); shift; }
        shift
    done
    while [ $# -ge 2 ]; do
        _E2E_CLIP_SEQ=$((_E2E_CLIP_SEQ + 1))
        datei="$E2E_TMP/clip.$_E2E_CLIP_SEQ"
        printf '%s' "$2" >"$datei"
        argumente+=("$1" "$datei")
        shift 2
    done
    "$(_e2e_werkzeug formbesitzer E2E_FORMBESITZER)" "${optionen[@]}" "${argumente[@]}" \
        </dev/null >"$datei.besitzer" 2>&1 &
    E2E_OWNER_PID=$!
    _E2E_EXTRA_PIDS+=("$E2E_OWNER_PID")
    _e2e_poll "$E2E_TIMEOUT" grep -qs bereit "$datei.besitzer" ||
        e2e_fail "formbesitzer did not take the clipboard within ${E2E_TIMEOUT}s"
}

# The clipboard's owner offers TARGET (e.g. image/png).
e2e_clip_offers() {  # TARGET
    timeout 3 xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "$1"
}

# A notification area (trayer at the bottom right) for the program's icon.
e2e_start_tray() {
    trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel \
        --height 24 </dev/null >"$E2E_TMP/trayer.log" 2>&1 &
    _E2E_EXTRA_PIDS+=($!)
}

# The program's icon embedded in the notification area; its window id in
# E2E_TRAY_ICON.
e2e_tray_icon() {
    E2E_TRAY_ICON=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {p = 1}
        p && /"tarvo-linkgenerator": \("tarvo-linkgenerator"/ {print $1; exit}')
    [ -n "$E2E_TRAY_ICON" ]
}

# Another client's window, active, so that keys go there.
e2e_other_window() {
    xmessage -name anderes -title 'Anderes Fenster' 'Anderes Fenster' </dev/null >/dev/null 2>&1 &
    _E2E_OTHER_PID=$!
    _E2E_EXTRA_PIDS+=("$_E2E_OTHER_PID")
    e2e_wait_for _e2e_find_other
    timeout 10 xdotool windowactivate --sync "$E2E_OTHER_WID" >/dev/null 2>&1 || true
    e2e_wait_for _e2e_other_active
}
_e2e_find_other() {
    E2E_OTHER_WID=$(xdotool search --onlyvisible --classname '^anderes$' 2>/dev/null | head -n 1)
    [ -n "$E2E_OTHER_WID" ]
}
_e2e_other_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_OTHER_WID" ]; }
