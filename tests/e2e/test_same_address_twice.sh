#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same address converted a second time is converted again, whichever way
# it arrives (Alt+A, the hotkey, the watcher), although the input box already
# shows it; and a copied file is no text to take.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
adresse='www.example.net'

e2e_start_app
for runde in 1 2; do
    e2e_clip_set "$adresse"
    e2e_key alt+a
    e2e_wait_clip "$(e2e_markup "http://$adresse")"
done

e2e_other_window
for runde in 1 2; do
    e2e_clip_set "$adresse"
    e2e_key alt+F8
    e2e_wait_clip "$(e2e_markup "http://$adresse")"
done
e2e_stop_app

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
for runde in 1 2; do
    e2e_clip_put "$adresse"
    e2e_wait_clip "$(e2e_markup "http://$adresse")"
done
e2e_stop_app

# A file manager's copy offers the file's address as a file list only. With
# link recognition off any text would be taken and converted; a file list is
# no text, so Alt+A and the hotkey leave the clipboard to the file manager.
e2e_preset iLinkerkennung=Falsch
e2e_start_app
e2e_clip_put 'file:///tmp/bericht.txt' text/uri-list
e2e_wait_for e2e_clip_offers text/uri-list
e2e_key alt+a
e2e_key alt+F8
# The box stays empty: Return commits nothing to the history.
e2e_key Return
e2e_stop_app
e2e_assert_eq "$(e2e_clip_offers text/uri-list && echo Dateiliste)" Dateiliste "clipboard after Alt+A"
e2e_assert_setting history0 ''

e2e_pass
