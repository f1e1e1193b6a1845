#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line drives the running program: --convert-clipboard does what
# the hotkey does and returns once the markup is on the clipboard, --show
# brings the window to the front, --quit ends it with the exit save; two
# callers at once are both served. While the options dialog is open (the
# hotkey released) the command does nothing and says so; the link standards
# editor and the help box leave the hotkey, and so the command, working.
# --help and --version need no display; a wrong option is refused.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

# Runs the program as a caller; its status, stdout and stderr in RC, OUT, ERR.
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The other program's window to the front again (a second one would race the
# first for the focus).
anderes_vorn() {
    timeout 10 xdotool windowactivate --sync "$E2E_OTHER_WID" >/dev/null 2>&1 || true
    e2e_wait_for active_is "$E2E_OTHER_WID"
}
# The main window's menu: the arrow button at the bottom right.
menue() {
    e2e_activate
    e2e_click Command5
}
fenster_zu() {  # TITLE
    ! xdotool search --all --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Without a display: help, version, a wrong call.
(
    unset DISPLAY
    e2e_aufruf --version
    e2e_assert_eq "$RC/$OUT" "0/Tarvo Linkgenerator 2.1" "--version"
    e2e_aufruf --help
    e2e_assert_eq "$RC" 0 "status of --help"
    e2e_assert_contains "$OUT" "--convert-clipboard  Erzeugt den Link aus der Adresse in der Zwischenablage" "--help"
    e2e_aufruf --bogus
    e2e_assert_eq "$RC" 1 "status of a wrong option"
    e2e_assert_contains "$ERR" 'Unbekannte Option „--bogus“' "message of a wrong option"
    exit 0
)

# --quit with nothing running: nothing to end, nothing started.
e2e_aufruf --quit
e2e_assert_eq "$RC/$ERR" "0/" "--quit without a running program"
[ ! -e "$E2E_SETTINGS_FILE" ] || e2e_fail "--quit started the program: $(cat "$E2E_SETTINGS_FILE")"

e2e_start_app
e2e_other_window
e2e_clip_set 'www.example.org'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard"
# Done when the call returns: the markup is there already.
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.org)" "clipboard right after the call"

e2e_aufruf --show
e2e_assert_eq "$RC/$ERR" "0/" "--show"
e2e_wait_for active_is "$E2E_WID"
e2e_assert_eq "$(active_is "$E2E_WID" && echo front)" front "window after --show"

# Two callers at once, and a third asking to show the window.
anderes_vorn
e2e_clip_set 'www.example.net'
pids=()
for befehl in --convert-clipboard --convert-clipboard --show; do
    timeout 20 "$(e2e_bin)" "$befehl" </dev/null >>"$E2E_TMP/parallel.log" 2>&1 &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    rc=0
    wait "$pid" || rc=$?
    e2e_assert_eq "$rc" 0 "status of one of three callers at once ($(cat "$E2E_TMP/parallel.log"))"
done
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.net)" "clipboard after two callers"

# The options dialog has the hotkey released: the command does nothing.
menue
e2e_key o
optionen='Tarvo Linkgenerator - Optionen'
e2e_wait_window "$_E2E_APP_PID" "$optionen"
dialog=$E2E_BOX
e2e_clip_set 'www.example.com'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC" 3 "status of --convert-clipboard with the options open"
e2e_assert_contains "$ERR" "Dialog" "message with the options open"
e2e_assert_eq "$(e2e_clip_get)" www.example.com "clipboard with the options open"
e2e_aufruf --quit
e2e_assert_eq "$RC" 3 "status of --quit with the options open"
anderes_vorn
e2e_aufruf --show
e2e_assert_eq "$RC" 0 "status of --show with the options open"
e2e_wait_for active_is "$dialog"
timeout 10 xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
e2e_key Escape
e2e_wait_for fenster_zu "$optionen"
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard after the options closed"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.com)" "clipboard after the options closed"

# The link standards editor leaves the hotkey registered, and so the command.
menue
e2e_key Down Down Down Down Right Return
editor='Tarvo Linkgenerator - Benutzerdefinierte Linkstandards'
e2e_wait_window "$_E2E_APP_PID" "$editor"
e2e_clip_set 'www.example.de'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard with the editor open"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.de)" "clipboard with the editor open"
e2e_aufruf --quit
e2e_assert_eq "$RC" 3 "status of --quit with the editor open"
timeout 10 xdotool windowactivate --sync "$E2E_BOX" >/dev/null 2>&1 || true
e2e_key Escape
e2e_wait_for fenster_zu "$editor"

# So does the help box; ending waits for it to be closed.
e2e_activate
e2e_click Command6
e2e_wait_window "$_E2E_APP_PID" 'Hilfe zu Tarvo Linkgenerator'
e2e_clip_set 'www.example.at'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard with the help box open"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.at)" "clipboard with the help box open"
e2e_aufruf --quit
e2e_assert_eq "$RC" 3 "status of --quit with the help box open"
e2e_assert_contains "$ERR" "Dialog" "message of --quit with the help box open"
e2e_key Return
e2e_wait_for fenster_zu 'Hilfe zu Tarvo Linkgenerator'

# --quit: the exit save runs, and the program has ended when the call returns.
e2e_aufruf --quit
e2e_assert_eq "$RC/$ERR" "0/" "--quit"
e2e_assert_eq "$(e2e_app_running && echo running || echo ended)" ended "program after --quit"
e2e_assert_setting abgestuerzt ''
e2e_assert_setting history0 www.example.at
e2e_assert_setting history1 www.example.de
e2e_wait_app_exit
e2e_assert_eq "$_E2E_APP_RC" 0 "exit status after --quit"
# A start right after it is a start, not a second instance.
e2e_start_app
e2e_stop_app

e2e_pass
