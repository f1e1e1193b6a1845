#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# After every box and dialog, and after the tray icon's menu, the main window
# is active again and the input box has the focus: typed text goes there
# without a click, in every display mode. A box of a dialog gives the focus
# back to its dialog. Nothing here activates the window from outside.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
n=0
# Once the main window is active (by its own doing: nothing here activates
# it), types a fresh address, sees its markup on the clipboard, and keeps it
# (Return empties the box).
typing_reaches_input() {
    n=$((n + 1))
    local adresse="http://www.f$n.de"
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    e2e_wait_for _e2e_is_active ||
        e2e_fail "the main window is not active (active: $(xdotool getactivewindow 2>/dev/null || echo none))"
    e2e_type "www.f$n.de"
    e2e_wait_clip "<a href=\"$adresse\" target=\"_blank\">$adresse</a>"
    e2e_key Return
}
box_closed() { ! _e2e_find_titled "$_E2E_APP_PID" "$1"; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Waits for the box, closes it with KEY and waits until it is gone.
close_box() {  # TITLE KEY
    e2e_wait_window "$_E2E_APP_PID" "$1"
    e2e_key "$2"
    e2e_wait_for box_closed "$1"
}
# The main window once it is shown, without activating it.
wait_main_window() {
    _e2e_poll "$((E2E_TIMEOUT * 2))" _e2e_window_or_exit || e2e_fail "no main window"
    _e2e_require_app
}
tray_menu() {
    e2e_wait_for e2e_tray_icon
    eval "$(xdotool getwindowgeometry --shell "$E2E_TRAY_ICON")"
    xdotool mousemove "$((X + 5))" "$((Y + 5))" click 3
    e2e_wait_for menu_shown
}
menu_shown() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$_E2E_APP_PID" 2>/dev/null); do
        [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *@(_POPUP_MENU|_OVERRIDE)* ]] && return 0
    done
    return 1
}
help='Hilfe zu Tarvo Linkgenerator'
info='Info über Tarvo Linkgenerator 2.1'
editor='Tarvo Linkgenerator - Benutzerdefinierte Linkstandards'

# Display mode 0, no taskbar button: the help box from "?" and from the
# menu, the About box, closed by Escape or Enter.
e2e_start_app
e2e_click Command6
close_box "$help" Escape
typing_reaches_input
e2e_click Command5
e2e_key h
close_box "$help" Return
typing_reaches_input
e2e_click Command5
e2e_key i
close_box "$info" Return
typing_reaches_input

# The options dialog's own box gives the focus back to the dialog, whose
# Escape then closes it.
e2e_open_options
dialog=$E2E_BOX
e2e_options_click Label8
close_box 'Hinweise zu den Anzeigeoptionen' Escape
e2e_wait_for has_focus "$dialog"
e2e_key Escape
e2e_wait_for e2e_options_closed
typing_reaches_input
# So does the editor's: a name twice, its box, then Escape in the editor.
e2e_click Command5
e2e_key Down Down Down Down Right Return
e2e_wait_window "$_E2E_APP_PID" "$editor"
dialog=$E2E_BOX
e2e_key ctrl+a
e2e_type phpBB
e2e_key alt+o
close_box 'Doppelter Eintrag' Return
e2e_wait_for has_focus "$dialog"
e2e_key Escape
e2e_wait_for box_closed "$editor"
typing_reaches_input
e2e_stop_app

# Display mode 1, the tray icon: the crash box at start-up, then the tray
# icon's menu, closed by Escape or by a command.
e2e_start_tray
e2e_preset anzeigeModus=1 abgestuerzt=vielleicht
e2e_launch
close_box 'Programm nicht ordnungsgemäß beendet' Return
wait_main_window
typing_reaches_input
tray_menu
e2e_key Escape
typing_reaches_input
e2e_other_window
tray_menu
e2e_key h
close_box "$help" Escape
typing_reaches_input
e2e_stop_app

# Display mode 2, a taskbar button.
e2e_preset anzeigeModus=2
e2e_start_app
e2e_click Command5
e2e_key i
close_box "$info" Escape
typing_reaches_input
e2e_stop_app

# The box that says the settings cannot be written, at start-up.
rm -f "$E2E_SETTINGS_FILE"
mkdir "$E2E_SETTINGS_FILE"
e2e_launch
close_box Einstellungen Return
wait_main_window
typing_reaches_input
e2e_pass
