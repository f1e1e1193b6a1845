#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A choice in the open list of a box is a pick however it is made: by Return,
# keypad Enter or the mouse. A history pick moves the entry to the top and
# publishes its markup, also when the box shows that entry already; a pick of
# a link text sends the focus back to the input box.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
link() { printf '<a href="%s" target="_blank">%s</a>' "$1" "${2:-$1}"; }

e2e_preset history0=www.b.example history1=www.a.example
e2e_start_app

# Alt+Down opens the history, Home and Down go to its second entry, Return
# takes it: it moves to the top.
e2e_clip_set platzhalter
e2e_key alt+Down Home Down Return
e2e_wait_clip "$(link http://www.a.example)"
# The same entry again, now the first, while the box shows it: published anew.
e2e_clip_set platzhalter
e2e_key alt+Down Home Return
e2e_wait_clip "$(link http://www.a.example)"
# Keypad Enter picks the other entry.
e2e_clip_set platzhalter
e2e_key alt+Down Home Down KP_Enter
e2e_wait_clip "$(link http://www.b.example)"

# The link texts of a first start are "[leer]", "Klick!", "hier": picking
# "Klick!" by keyboard sends the focus back, so typing goes into the input box.
e2e_key Tab alt+Down Home Down Return
e2e_key ctrl+a BackSpace
e2e_type 'www.c.example'
e2e_wait_clip "$(link http://www.c.example 'Klick!')"
e2e_stop_app
e2e_assert_setting history0 www.b.example
e2e_assert_setting history1 www.a.example
e2e_assert_setting altText 'Klick!'

# With the mouse: the arrow of the input box opens the list below the box,
# whose first entry is clicked; then the same entry once more.
e2e_start_app
for runde in 1 2; do
    e2e_clip_set platzhalter
    e2e_click 145 39
    e2e_click 40 59
    e2e_wait_clip "$(link http://www.b.example 'Klick!')"
done
e2e_stop_app
e2e_assert_setting history0 www.b.example

e2e_pass
