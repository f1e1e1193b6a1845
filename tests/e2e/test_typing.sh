#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Typing an address into the input box puts its link markup on the clipboard
# at once, without any further key.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
e2e_start_app   # fresh, empty configuration; the input box has the focus

e2e_type 'www.example.org'
e2e_wait_clip '<a href="http://www.example.org" target="_blank">http://www.example.org</a>'

e2e_pass
