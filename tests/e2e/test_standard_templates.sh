#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ready-made standards in the link standards editor: a name box's context
# menu, opened by a right click or by the menu key, offers "Vorlage
# einsetzen"; the chosen template fills that row, OK stores it, and chosen
# from the main menu it shapes the markup on the clipboard.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

# The pointer over the name box of row I (0 to 4) of the editor, shown as
# window E2E_BOX: 16 pixels from the left, rows 24 pixels apart from 48 down.
zum_namen() {  # I
    local x y
    x=$(xwininfo -id "$E2E_BOX" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$E2E_BOX" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove "$((x + 60))" "$((y + 57 + 24 * $1))"
}

e2e_start_app
e2e_open_standards_menu
e2e_key Return
e2e_wait_window "$_E2E_APP_PID" "$E2E_STANDARDS_TITEL"

# A right click on the third row's name: "Vorlage einsetzen" is the menu's
# last entry, Markdown the first template.
zum_namen 2
xdotool click 3
e2e_key Up Right Return
# The menu key in the fifth row: Textile is the seventh template.
zum_namen 4
xdotool click 1
e2e_key Menu
e2e_key Up Right Down Down Down Down Down Down Return
e2e_key alt+o
e2e_wait_for bash -c "! xdotool search --all --onlyvisible --name '^${E2E_STANDARDS_TITEL}\$' >/dev/null 2>&1"
e2e_assert_setting namestandards2 'Markdown;[%ALTURL](%URL);![%ALT](%URL)'
e2e_assert_setting namestandards3 ''
e2e_assert_setting namestandards4 'Textile;"%ALTURL":%URL;!%URL(%ALTURL)!'
e2e_assert_setting namestandards1 'phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]'

# Markdown is the third standard of the menu.
e2e_open_standards_menu
e2e_key Down Down Down Return
e2e_activate
e2e_type 'www.example.org'
e2e_wait_clip '[http://www.example.org](http://www.example.org)'
e2e_key Tab
e2e_type 'Beispiel'
e2e_wait_clip '[Beispiel](http://www.example.org)'
e2e_key shift+Tab End
e2e_type '/sonne.png'
e2e_wait_clip '![Beispiel](http://www.example.org/sonne.png)'
e2e_stop_app
e2e_assert_setting namestandard Markdown
e2e_pass
