#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Watching the clipboard in the Windows build under Wine (the clipboard
# format listener): an address an X program copies is converted, a text that
# is no address is left alone, and the program's own markup is never taken
# again: not as it is, and not when another program hands it back as plain
# text of its own, as clipboard managers do (then only the memory of the
# published texts knows it). Each next address converted shows that the
# change before it was handled. A program that joined the old clipboard
# viewer chain after this one and passes nothing on (one such member cut off
# every viewer before it) changes nothing: the program is told of changes by
# Windows' list of clipboard format listeners.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

e2e_start_x
markup() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
_e2e_wine "$E2E_KETTENBRECHER" </dev/null >"$E2E_TMP/kette.out" 2>&1 &
e2e_track_pid $!
e2e_wait_for grep -q bereit "$E2E_TMP/kette.out"
e2e_clip_put 'www.example.org'
e2e_wait_clip "$(markup http://www.example.org)"
e2e_clip_set 'kein Link'
e2e_clip_put 'www.example.net'
e2e_wait_clip "$(markup http://www.example.net)"
e2e_stop_app
e2e_assert_setting history0 www.example.net
e2e_assert_setting history1 www.example.org
e2e_assert_setting history2 ''

# With link recognition off every text is an address, the markup too.
e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr iLinkerkennung=Falsch
e2e_start_app
e2e_clip_put 'hallo'
e2e_wait_clip "$(markup hallo)"
# An X program takes the markup back as its own plain text.
e2e_clip_set "$(markup hallo)"
e2e_clip_put 'welt'
e2e_wait_clip "$(markup welt)"
e2e_stop_app
e2e_assert_setting history0 welt
e2e_assert_setting history1 hallo
e2e_assert_setting history2 ''

e2e_pass
