#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the command socket cannot go, the commands still work: a directory
# at its place in the runtime directory, or an XDG_RUNTIME_DIR that is not an
# absolute path (to be ignored, by the freedesktop rules), sends it to the
# private folder beside the settings, where the instance lock goes too; the
# caller finds it there by the same rule, from any working directory. With no
# safe place left the program says so, and so does the caller, at once.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
ordner="$XDG_CONFIG_HOME/$E2E_SETTINGS_APP"
name=tarvo-linkgenerator.socket

# A directory where the socket belongs.
mkdir "$XDG_RUNTIME_DIR/$name"
e2e_start_app
e2e_clip_set 'www.example.org'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard with a directory at the socket's place"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.org)" "clipboard"
[ -S "$ordner/$name" ] || e2e_fail "no socket beside the settings: $(ls -la "$ordner")"
[ -d "$XDG_RUNTIME_DIR/$name" ] || e2e_fail "the directory at the socket's place is gone"
e2e_stop_app

# ...and in the settings folder as well: no safe place left.
mkdir -p "$ordner"
rm -f "$ordner/$name"
mkdir "$ordner/$name"
e2e_start_app
e2e_assert_contains "$(cat "$E2E_TMP/app.log")" "no safe place for the command socket" "the program's diagnostics"
e2e_aufruf --show
e2e_assert_eq "$RC" 2 "status of --show without a place for the socket"
e2e_assert_contains "$ERR" "keinen sicheren Ort" "its message"
e2e_stop_app
rmdir "$ordner/$name" "$XDG_RUNTIME_DIR/$name"

# A relative XDG_RUNTIME_DIR, with the program started in one working
# directory and called from another.
laufzeit=$XDG_RUNTIME_DIR
mkdir -m 700 "$E2E_TMP/relativ" "$E2E_TMP/relativ/runtime" "$E2E_TMP/anderswo"
export XDG_RUNTIME_DIR=runtime
cd "$E2E_TMP/relativ"
e2e_start_app
cd "$E2E_TMP/anderswo"
e2e_clip_set 'www.example.net'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC" 0 "status of --convert-clipboard from another directory, XDG_RUNTIME_DIR relative"
e2e_assert_contains "$ERR" "XDG_RUNTIME_DIR is not an absolute path" "the caller's diagnostics"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.net)" "clipboard"
[ -S "$ordner/$name" ] || e2e_fail "no socket beside the settings: $(ls -la "$ordner")"
e2e_aufruf --quit
e2e_assert_eq "$RC" 0 "status of --quit, XDG_RUNTIME_DIR relative"
e2e_wait_app_exit
e2e_assert_eq "$(find "$E2E_TMP/relativ/runtime" "$E2E_TMP/anderswo" -mindepth 1 | wc -l)" 0 \
    "files made in the relative runtime directories"
export XDG_RUNTIME_DIR=$laufzeit
cd "$E2E_TMP"

e2e_pass
