#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The session ends without anyone closing the window: SIGTERM (a logout
# without session manager, systemctl --user stop), SIGHUP (the terminal
# closed), SIGINT (Ctrl+C), each also while a dialog is open, and finally
# the X server going away. Each time the run's history is stored, the crash
# marker is cleared and the next start shows no crash box.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

# Types ADDRESS, keeps it in the history (Enter) and waits for its markup.
behalten() {  # ADDRESS
    e2e_type "$1"
    e2e_wait_clip "$(e2e_markup "http://$1")"
    e2e_key Return
}

# The settings of a run that ended in order: history, no crash marker.
gesichert() {  # ADDRESS
    e2e_assert_setting history0 "$1"
    e2e_assert_setting abgestuerzt ''
    e2e_assert_setting ersterStart Falsch
}

# A first run that ends in order leaves the usual settings.
e2e_start_app
behalten www.erster.example.org
e2e_stop_app

for signal in TERM HUP INT; do
    adresse="www.${signal,,}.example.org"
    e2e_start_app
    behalten "$adresse"
    # Twice, as a service manager and a closing terminal may send it.
    kill "-$signal" "$_E2E_APP_PID"
    kill "-$signal" "$_E2E_APP_PID" 2>/dev/null || true
    e2e_wait_app_exit
    e2e_assert_eq "$_E2E_APP_RC" 0 "exit status after SIG$signal"
    gesichert "$adresse"
done

# While the options dialog is open (the menu button, "&Optionen").
e2e_start_app
behalten www.dialog.example.org
e2e_open_options
kill -TERM "$_E2E_APP_PID"
e2e_wait_app_exit
gesichert www.dialog.example.org

# The next start shows no crash box: the main window comes up at once.
e2e_start_app
e2e_assert_setting history1 www.int.example.org
# Moved first, so that the program has seen the move when it has converted
# the address typed after it.
xdotool windowmove "$E2E_WID" 60 70
corner_moved() { [ "$(e2e_outer_corner)" != "0 0" ]; }
e2e_wait_for corner_moved
ecke=$(e2e_outer_corner)
read -r ecke_x ecke_y <<<"$ecke"
behalten www.x-weg.example.org

# The X server goes away under the running program (the end of a session
# without session manager): the run is saved all the same.
e2e_kill_x
e2e_wait_app_exit
gesichert www.x-weg.example.org
e2e_assert_setting history1 www.dialog.example.org
e2e_assert_setting altx "$ecke_x"
e2e_assert_setting alty "$ecke_y"
e2e_pass
