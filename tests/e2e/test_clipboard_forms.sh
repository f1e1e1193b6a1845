#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clipboard owners that offer their text in one form only: the MIME form
# text/plain;charset=utf-8 in which XWayland hands over the text of Wayland
# programs (alone or beside HTML), text/plain, COMPOUND_TEXT as older X
# programs write it (Latin-1, another ISO 8859 set, a UTF-8 segment), and a
# text sent in pieces. Alt+A, the hotkey, the command line and the watcher
# take each, umlauts as umlauts. An owner whose pieces never end holds the
# program up no longer than the bound of a read.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

e2e_start_app
e2e_clip_forms 'text/plain;charset=utf-8' 'www.wayland-müller.example'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.wayland-müller.example)"
# A browser on Wayland offers HTML beside it.
e2e_clip_forms text/html '<b>www.fett.example</b>' 'text/plain;charset=utf-8' 'www.fett.example'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.fett.example)"
# COMPOUND_TEXT: the right half is ISO 8859-1 unless told otherwise.
e2e_clip_forms COMPOUND_TEXT $'www.k\xf6ln.example'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.köln.example)"
# ISO 8859-2 for the right half, then a segment of UTF-8.
e2e_clip_forms COMPOUND_TEXT $'www.\x1b-B\xb3\xf3d\xbc.example/\x1b%G\xe2\x82\xac\x1b%@'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.łódź.example/€)"
# In pieces of three bytes: the "ü" is split between two of them.
e2e_clip_forms --stueckweise 3 UTF8_STRING 'www.stück.example'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.stück.example)"

e2e_other_window
e2e_clip_forms text/plain 'www.hotkey-ä.example'
e2e_key alt+F8
e2e_wait_clip "$(e2e_markup http://www.hotkey-ä.example)"
e2e_clip_forms 'text/plain;charset=utf-8' 'www.befehl-ö.example'
timeout 20 "$(e2e_bin)" --convert-clipboard </dev/null >"$E2E_TMP/befehl.log" 2>&1
e2e_wait_clip "$(e2e_markup http://www.befehl-ö.example)"

# Pieces without end: the read gives up at its bound, and the keys typed
# after the hotkey (in the program's window) are taken at once, not after
# the five seconds that Qt's read would freeze the program for.
e2e_activate
e2e_clip_forms --stueckweise 65536 --endlos UTF8_STRING \
    "www.endlos.example/$(head -c 70000 /dev/zero | tr '\0' a)"
e2e_key alt+F8 ctrl+a
e2e_type www.danach.example
e2e_wait_clip "$(e2e_markup http://www.danach.example)" 3
e2e_stop_app

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
e2e_clip_forms 'text/plain;charset=utf-8' 'www.beobachtet-ü.example'
e2e_wait_clip "$(e2e_markup http://www.beobachtet-ü.example)"
e2e_stop_app
e2e_assert_setting history0 'www.beobachtet-ü.example'

e2e_pass
