#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An address committed with Return is kept in the history, survives a normal
# close and restart, and can be picked again from the input box's drop-down.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

markup='<a href="http://www.example.com" target="_blank">http://www.example.com</a>'

e2e_start_x

# First run: commit an address.
e2e_start_app
e2e_type 'www.example.com'
e2e_wait_clip "$markup"
# Return publishes the markup once more while it commits the address to the
# history and empties the box. Another text on the clipboard first turns that
# into something to wait for, so the close below cannot overtake the commit.
e2e_clip_set 'placeholder'
e2e_key Return
e2e_wait_clip "$markup"
e2e_stop_app
e2e_assert_setting history0 'www.example.com'

# Second run, same configuration: the input box starts empty, so the markup
# can only come from picking the saved entry (the placeholder makes sure it is
# published anew).
e2e_start_app
e2e_clip_set 'placeholder'
# Alt+Down opens the drop-down, Home goes to its first entry whichever entry
# the list shows as current, Return takes it into the box.
e2e_key alt+Down Home Return
e2e_wait_clip "$markup"

e2e_pass
