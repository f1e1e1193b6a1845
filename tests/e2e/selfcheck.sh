#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the end-to-end harness itself, not the program: every helper is run
# against the program named by TARVO_BIN (any Qt build that shows a window
# titled "Tarvo Linkgenerator 2.1" will do, even an empty one), and nested
# harness runs show that failures are reported and that everything started is
# gone afterwards, whatever way a test ends.
#
#   TARVO_BIN=build/tarvo-linkgenerator bash tests/e2e/selfcheck.sh
#
# Registered with CTest as e2e_selfcheck, beside the tests that rely on it.
# shellcheck disable=SC2317,SC2119  # predicates run through e2e_wait_for
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

HARNESS="$E2E_REPO/tests/e2e/harness.sh"
step() { e2e_log "selfcheck: $*"; }
check() {  # DESCRIPTION CMD... : CMD must succeed
    local what=$1
    shift
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    "$@" || e2e_fail "$what"
}

# --- polling, before any X server -------------------------------------------
step "e2e_wait_for"
calls=0
third_call() { calls=$((calls + 1)); [ "$calls" -ge 3 ]; }
e2e_wait_for third_call
e2e_assert_eq "$calls" 3 "number of polls"

_e2e_now
t0=$_E2E_NOW
if e2e_wait_for --timeout 0.3 false 2>/dev/null; then
    e2e_fail "e2e_wait_for succeeded on a command that always fails"
fi
_e2e_now
elapsed=$((_E2E_NOW - t0))
check "e2e_wait_for gave up after ${elapsed} ms, not about 300" \
    test "$elapsed" -ge 300 -a "$elapsed" -lt 2000

# --- X server, window manager, private directories ---------------------------
step "e2e_start_x"
e2e_start_x
check "DISPLAY is $(_e2e_show "${DISPLAY:-}")" test "${DISPLAY:-}" = ":$E2E_DISPLAY"
info=$(xdpyinfo)
check "screen is not 1280x1024" grep -q 'dimensions: *1280x1024 pixels' <<<"$info"
check "root depth is not 24" grep -q 'depth of root window: *24 planes' <<<"$info"
check "openbox is not managing the screen" _e2e_wm_ready
check "Xvfb is not running" _e2e_alive "$_E2E_XVFB_PID"
e2e_assert_eq "$(stat -c %a "$E2E_TMP")" 700 "mode of the temp dir"
e2e_assert_eq "$(stat -c %a "$XDG_RUNTIME_DIR")" 700 "mode of XDG_RUNTIME_DIR"
e2e_assert_eq "$XDG_CONFIG_HOME" "$E2E_TMP/config" "XDG_CONFIG_HOME"
e2e_assert_eq "$(e2e_settings_file)" \
    "$E2E_TMP/config/TarvoLinkGenerator/TarvoLinkGenerator.conf" "settings file path"

# --- the program's window -----------------------------------------------------
step "e2e_start_app"
e2e_start_app
e2e_assert_eq "$(xdotool getwindowname "$E2E_WID")" "$E2E_TITLE" "window title"
e2e_assert_eq "$(xdotool getwindowpid "$E2E_WID")" "$_E2E_APP_PID" "pid of the window"
e2e_assert_eq "$(xdotool getactivewindow)" "$E2E_WID" "active window"
e2e_assert_eq "$(xdotool getwindowfocus)" "$E2E_WID" "window with the keyboard focus"

# --- keyboard: what arrives at the program's window --------------------------
# xev listens on the program's own window, next to Qt, so it sees exactly the
# key events the program gets.
step "e2e_type / e2e_key"
xev_log="$E2E_TMP/xev.log"
xev -id "$E2E_WID" -event keyboard >"$xev_log" 2>&1 &
e2e_track_pid $!
xev_listens() { e2e_key shift; grep -q '^KeyPress' "$xev_log"; }
e2e_wait_for xev_listens || e2e_fail "xev saw no key on the program's window"

# One line per key press after line $1 of the xev log:
# <state> <keysym name> <text as \xHH escapes>
key_presses() {
    tail -n "+$(($1 + 1))" "$xev_log" | awk '
        /^KeyPress event/ { press = 1; state = ""; sym = ""; next }
        /^[A-Za-z]+ event/ { press = 0 }
        press && /state 0x/ {
            match($0, /state 0x[0-9a-f]+/); state = substr($0, RSTART + 6, RLENGTH - 6)
            match($0, /keysym 0x[0-9a-f]+, [^)]+/); sym = substr($0, RSTART, RLENGTH); sub(/.*, /, "", sym)
        }
        press && /XmbLookupString gives/ {
            text = ""
            if (match($0, /\([0-9a-f ]+\)/)) {
                n = split(substr($0, RSTART + 1, RLENGTH - 2), b, " ")
                for (i = 1; i <= n; i++) text = text "\\x" b[i]
            }
            print state, sym, text
            press = 0
        }'
}
typed=
typed_since() {  # LINE EXPECTED
    local escapes
    escapes=$(key_presses "$1" | awk '{ printf "%s", $3 }')
    printf -v typed '%b' "$escapes"
    [ "$typed" = "$2" ]
}
for text in '-www.Example.org/a?b=1&c="x" <y>' 'www.müller-straße.de/€'; do
    offset=$(wc -l <"$xev_log")
    e2e_type "$text"
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    e2e_wait_for typed_since "$offset" "$text" ||
        e2e_fail "typed $(_e2e_show "$text"), the window got $(_e2e_show "$typed")"
done

offset=$(wc -l <"$xev_log")
e2e_key alt+a Return
pressed=
keys_since() {
    pressed=$(key_presses "$1" | awk '{ printf "%s%s %s", sep, $1, $2; sep = "|" }')
    [ "$pressed" = "$2" ]
}
_E2E_ASSERTS=$((_E2E_ASSERTS + 1))
e2e_wait_for keys_since "$offset" "0x0 Alt_L|0x8 a|0x0 Return" ||
    e2e_fail "e2e_key alt+a Return arrived as $(_e2e_show "$pressed")"

# --- clipboard ----------------------------------------------------------------
step "clipboard"
e2e_clip_set 'hello "clip" <a href>'
e2e_assert_eq "$(e2e_clip_get)" 'hello "clip" <a href>' "e2e_clip_get"
first_owner=${_E2E_EXTRA_PIDS[-1]}
e2e_clip_set $'line 1\nline 2\n'
e2e_wait_clip $'line 1\nline 2\n'
check "the first xclip still runs after losing the clipboard" \
    e2e_wait_for _e2e_dead "$first_owner"
e2e_clip_set 'Grüße €'
e2e_wait_clip 'Grüße €'
if out=$(e2e_wait_clip 'something else' 0.3 2>&1); then
    e2e_fail "e2e_wait_clip accepted a clipboard that differs"
fi
check "e2e_wait_clip failure does not name the last value: $out" \
    grep -qF "last value: 'Grüße €'" <<<"$out"

# --- screenshot -----------------------------------------------------------------
step "e2e_screenshot"
shot="$E2E_TMP/shot.png"
e2e_screenshot "$shot"
e2e_assert_eq "$(identify -format '%w %h' "$shot")" "1280 1024" "screenshot size"
eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
pixel=$(convert "$shot" -format "%[pixel:p{$((X + WIDTH / 2)),$((Y + HEIGHT / 2))}]" info:)
check "the window's middle is black in the screenshot ($pixel)" \
    test "$pixel" != black -a "$pixel" != 'srgb(0,0,0)'

# --- settings file ----------------------------------------------------------------
# As QSettings writes it (generated with QSettings::IniFormat), plus the
# spellings a hand edit may leave.
step "e2e_setting"
mkdir -p "$(dirname "$E2E_SETTINGS_FILE")"
cat >"$E2E_SETTINGS_FILE" <<'EOF'
[Other]
history0=wrong section

[Startup]
Mixed%20Case%20Key=mixed
history0=www.example.com
history1=" lead and trail "
history2="a,b;c=d"
history3=say \"hi\"
history4=line1\nline2\n
history5=Grüße €
history6=@@at
history7=ctrl\x1\x31\x66
history8=
history9="<a href=\"http://www.example.org\" target=\"_blank\">http://www.example.org</a>"
  Spaced =   padded value   
list = a , b,"c ,d"
EOF
e2e_assert_setting history0 'www.example.com'
e2e_assert_setting HISTORY0 'www.example.com'
e2e_assert_setting history1 ' lead and trail '
e2e_assert_setting history2 'a,b;c=d'
e2e_assert_setting history3 'say "hi"'
e2e_assert_setting history4 $'line1\nline2\n'
e2e_assert_setting history5 'Grüße €'
e2e_assert_setting history6 '@at'
e2e_assert_setting history7 $'ctrl\x011f'
e2e_assert_setting history8 ''
e2e_assert_setting history9 '<a href="http://www.example.org" target="_blank">http://www.example.org</a>'
e2e_assert_setting 'mixed case key' 'mixed'
e2e_assert_setting spaced 'padded value'
e2e_assert_setting list 'a,b,c ,d'
e2e_assert_eq "$(e2e_setting history0)" 'www.example.com' "e2e_setting output"
if e2e_setting nosuchkey >/dev/null; then
    e2e_fail "e2e_setting found a key that is not there"
fi
if out=$(e2e_assert_setting history0 'other' 2>&1); then
    e2e_fail "e2e_assert_setting accepted a wrong value"
fi
check "e2e_assert_setting failure is unclear: $out" \
    grep -qF "history0 is 'www.example.com', expected 'other'" <<<"$out"
rm -f "$E2E_SETTINGS_FILE"

# --- closing and killing --------------------------------------------------------------
step "e2e_stop_app"
pid=$_E2E_APP_PID
e2e_stop_app
check "the program still runs after e2e_stop_app" _e2e_dead "$pid"
e2e_assert_eq "$_E2E_APP_RC" 0 "exit status after Alt+F4"

step "e2e_kill_app"
e2e_start_app
pid=$_E2E_APP_PID
e2e_kill_app
check "the program still runs after e2e_kill_app" _e2e_dead "$pid"
e2e_assert_eq "$_E2E_APP_RC" 137 "exit status after SIGKILL"

# --- nested runs: reports and cleanup ----------------------------------------------
# Each writes what it started to $NESTED_INFO, then ends in its own way.
nested() {  # NAME BODY
    cat >"$E2E_TMP/$1.sh" <<EOF
source '$HARNESS'
e2e_start_x
e2e_start_app
e2e_clip_set 'nested'
echo "\$_E2E_XVFB_PID \$_E2E_WM_PID \$_E2E_APP_PID \${_E2E_EXTRA_PIDS[*]}" >"\$NESTED_INFO.tmp"
echo "\$E2E_DISPLAY \$E2E_TMP" >>"\$NESTED_INFO.tmp"
mv "\$NESTED_INFO.tmp" "\$NESTED_INFO"
$2
EOF
}
run_nested() {  # NAME -> status in nested_rc, output in nested_out
    nested_rc=0
    nested_out=$(env -u E2E_ARTIFACT_DIR NESTED_INFO="$E2E_TMP/$1.info" \
        bash "$E2E_TMP/$1.sh" 2>&1) || nested_rc=$?
}
# Everything the nested run started has ended, its directory and the X
# server's lock file are gone.
check_cleaned() {  # NAME
    local pids display dir pid
    { read -r pids; read -r display dir; } <"$E2E_TMP/$1.info"
    for pid in $pids; do
        check "$1: process $pid ($(cat "/proc/$pid/comm" 2>/dev/null)) left running" _e2e_dead "$pid"
    done
    check "$1: temp dir $dir left behind" test ! -e "$dir"
    check "$1: /tmp/.X$display-lock left behind" test ! -e "/tmp/.X$display-lock"
}

step "nested: killed by SIGTERM, while another one runs"
nested sigterm 'e2e_wait_for --timeout 60 false'
NESTED_INFO="$E2E_TMP/sigterm.info" bash "$E2E_TMP/sigterm.sh" >"$E2E_TMP/sigterm.out" 2>&1 &
sigterm_pid=$!
e2e_track_pid "$sigterm_pid"
e2e_wait_for --timeout 30 test -e "$E2E_TMP/sigterm.info" ||
    e2e_fail "the nested run did not start: $(cat "$E2E_TMP/sigterm.out")"

nested fail 'e2e_fail "deliberate"'
run_nested fail
e2e_assert_eq "$nested_rc" 1 "status of a test that called e2e_fail"
check "e2e_fail report missing: $nested_out" grep -qx 'FAIL e2e_fail: deliberate (at fail.sh:8)' <<<"$nested_out"
check_cleaned fail
{ read -r _; read -r display_a _; } <"$E2E_TMP/fail.info"
{ read -r _; read -r display_b _; } <"$E2E_TMP/sigterm.info"
check "two parallel runs share display :$display_a" test "$display_a" != "$display_b"

kill -TERM "$sigterm_pid"
e2e_wait_for --timeout 20 _e2e_dead "$sigterm_pid" || e2e_fail "the nested run ignored SIGTERM"
rc=0
wait "$sigterm_pid" || rc=$?
e2e_assert_eq "$rc" 143 "status of a test ended by SIGTERM"
check_cleaned sigterm

step "nested: other endings"
nested nopass ':'
run_nested nopass
e2e_assert_eq "$nested_rc" 1 "status of a test without e2e_pass"
check "missing e2e_pass not reported: $nested_out" \
    grep -qx 'FAIL e2e_nopass: the script ended without e2e_pass' <<<"$nested_out"
check_cleaned nopass

nested noassert 'e2e_pass'
run_nested noassert
e2e_assert_eq "$nested_rc" 1 "status of a test without assertions"
check "missing assertion not reported: $nested_out" \
    grep -qx 'FAIL e2e_noassert: the test made no assertion (at noassert.sh:8)' <<<"$nested_out"
check_cleaned noassert

nested error 'false'
run_nested error
e2e_assert_eq "$nested_rc" 1 "status of a test whose command failed"
check "failed command not reported: $nested_out" \
    grep -qx 'FAIL e2e_error: command failed with status 1 at error.sh:8: false' <<<"$nested_out"
check_cleaned error

# A tracked number that by the end belongs to another process (numbers wrap
# quickly while many tests run): the cleanup leaves that process alone.
( sleep 600 </dev/null >/dev/null 2>&1 & echo $! >"$E2E_TMP/fremd.pid" )
read -r fremd <"$E2E_TMP/fremd.pid"
nested fremd "e2e_track_pid $fremd; e2e_assert_eq 1 1; e2e_pass"
run_nested fremd
e2e_assert_eq "$nested_rc" 0 "status of a test that tracked another's process"
check "another test's process was killed by the cleanup" _e2e_alive "$fremd"
kill -TERM "$fremd"
check_cleaned fremd

nested pass 'e2e_wait_clip nested; e2e_stop_app; e2e_pass'
run_nested pass
e2e_assert_eq "$nested_rc" 0 "status of a passing test"
check "PASS line missing: $nested_out" grep -qx 'PASS e2e_pass' <<<"$nested_out"
check_cleaned pass

e2e_pass
