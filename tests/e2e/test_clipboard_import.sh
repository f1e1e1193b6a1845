#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt+A ("Aus Zwischenablage") takes the address that is on the clipboard and
# replaces it there by the address's link markup.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
e2e_start_app

# Only now, so that nothing the program does while starting can replace it.
e2e_clip_set 'www.example.net'
e2e_key alt+a
e2e_wait_clip '<a href="http://www.example.net" target="_blank">http://www.example.net</a>'

e2e_pass
