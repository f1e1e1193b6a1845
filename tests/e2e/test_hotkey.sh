#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The system-wide hotkey Alt+F8 converts the clipboard's address from any
# focused window, also with NumLock on; a combination another client holds
# leaves the program running without it.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

e2e_start_app
e2e_other_window
e2e_clip_set 'www.example.org'
e2e_key alt+F8
e2e_wait_clip "$(e2e_markup http://www.example.org)"

# NumLock on (no --clearmodifiers: it would switch it off again).
xdotool key Num_Lock
e2e_clip_set 'www.example.net'
xdotool key alt+F8
e2e_wait_clip "$(e2e_markup http://www.example.net)"
xdotool key Num_Lock
e2e_stop_app

# Another client holds Alt+F8 first.
"$E2E_TASTENGRIFF" >"$E2E_TMP/griff.out" 2>&1 &
e2e_track_pid $!
e2e_wait_for grep -q bereit "$E2E_TMP/griff.out"
e2e_start_app
e2e_clip_set 'www.example.com'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.example.com)"
e2e_assert_eq "$(e2e_app_running && echo running)" running "program with the hotkey held elsewhere"
e2e_stop_app

e2e_pass
