#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A burst of connections to the command socket never shuts it. With the
# program's descriptors nearly used up (its limit lowered to a few more than
# it holds), a burst makes accepting fail; the program goes on listening and
# serves the next command. With the common limit of 1024 it takes a burst of
# 1,100 connections without ever running short: it serves a bounded number
# at once and leaves the rest waiting.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
_e2e_need prlimit
kunde=$(_e2e_werkzeug befehlskunde E2E_BEFEHLSKUNDE)
socket="$XDG_RUNTIME_DIR/tarvo-linkgenerator.socket"
knapp() { grep -c 'cannot take a command connection' "$E2E_TMP/app.log" || true; }

e2e_start_app
e2e_other_window

# Eight descriptors left.
offen=$(find "/proc/$_E2E_APP_PID/fd" -mindepth 1 -maxdepth 1 | wc -l)
prlimit --pid "$_E2E_APP_PID" --nofile=$((offen + 8)):
antwort=$("$kunde" "$socket" --ansturm 300 1.5)
e2e_log "burst with few descriptors: $antwort"
e2e_assert_eq "$(e2e_app_running && echo running)" running "program after the burst"
e2e_clip_set 'www.example.org'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard after a burst beyond the descriptors"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.org)" "clipboard"

# The common limit, and a burst larger than it: never short of descriptors.
prlimit --pid "$_E2E_APP_PID" --nofile=1024:
vorher=$(knapp)
antwort=$("$kunde" "$socket" --ansturm 1100 1.5)
e2e_log "burst at the common limit: $antwort"
e2e_clip_set 'www.example.net'
e2e_aufruf --convert-clipboard
e2e_assert_eq "$RC/$ERR" "0/" "--convert-clipboard after a burst of 1,100"
e2e_assert_eq "$(e2e_clip_get)" "$(e2e_markup http://www.example.net)" "clipboard"
e2e_assert_eq "$(knapp)" "$vorher" "times the program ran short of descriptors in that burst"

e2e_stop_app
e2e_assert_setting history0 www.example.net
e2e_pass
