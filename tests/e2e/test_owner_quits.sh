#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A clipboard owner that answers with its list of forms and quits when its
# text is asked for: the read gives up as soon as the owner has gone, and
# what is typed right after is converted at once, not after the five seconds
# that Qt's read waits for an answer that never comes. So with Alt+A and
# with the watcher.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

# Once the owner has gone, the program takes keys again within a moment.
gibtAuf() {  # ADDRESS
    e2e_wait_for _e2e_dead "$E2E_OWNER_PID"
    e2e_key ctrl+a
    e2e_type "$1"
    e2e_wait_clip "$(e2e_markup "http://$1")" 3
}

e2e_start_app
e2e_clip_forms --geht UTF8_STRING 'www.geht.example'
e2e_key alt+a
gibtAuf www.getippt.example
e2e_stop_app

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
e2e_clip_forms --geht 'text/plain;charset=utf-8' 'www.geht.example'
gibtAuf www.beobachtet.example
e2e_stop_app
# Nothing of the owner that went reached the history.
e2e_assert_setting history0 ''

e2e_pass
