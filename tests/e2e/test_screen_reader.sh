#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it, through the accessibility bus
# (AT-SPI) with Qt's bridge on: every control that takes the focus says in
# German, in the words on the screen, what it is, also the picture buttons and
# the "?"; the status box's change is announced; the "?" of the dialogs are
# reached by Tab and pressed by the keyboard and by the screen reader.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
e2e_start_a11y
leser() { /usr/bin/python3 "$E2E_REPO/tests/e2e/werkzeuge/bildschirmleser.py" "$@"; }
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    e2e_fail "Python's AT-SPI binding is missing (scripts/install-deps.sh installs it)"
fi

# Every focusable control of the window TITLE names itself; the lines
# "ROLLE|NAME|BESCHRIFTUNG" in $E2E_TMP/steuerelemente.
steuerelemente() {  # TITLE
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    leser steuerelemente "$_E2E_APP_PID" "$1" >"$E2E_TMP/steuerelemente" 2>"$E2E_TMP/stumm" ||
        e2e_fail "controls of '$1' that say nothing: $(tr '\n' ' ' <"$E2E_TMP/stumm")"
}
# A control with ROLE and NAME was among them, labelled first by LABEL when
# that is given (a control in a frame is labelled by the frame's title too).
hat() {  # ROLE NAME [LABEL]
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    awk -F'|' -v r="$1" -v n="$2" -v b="${3-}" -v mit="${3+1}" \
        '$1 == r && $2 == n && (!mit || index($3, b) == 1) {f = 1} END {exit !f}' \
        "$E2E_TMP/steuerelemente" ||
        e2e_fail "no $1 '$2'${3:+ labelled '$3'}; there are: $(tr '\n' ';' <"$E2E_TMP/steuerelemente")"
}
box_zu() { ! xdotool search --all --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

e2e_start_app
leser lauschen "$_E2E_APP_PID" >"$E2E_TMP/gehoert" 2>&1 &
e2e_track_pid $!
e2e_wait_for grep -qx bereit "$E2E_TMP/gehoert"

steuerelemente "$E2E_TITLE"
hat 'combo box' 'Hier Link einfügen'
hat 'text' 'Hier Link einfügen'
hat 'combo box' 'Hier anzuzeigenden Text einfügen'
hat 'push button' 'Aus Zwischenablage'
hat 'push button' 'Kopieren & Löschen'
hat 'push button' 'Fenster verkleinern'
hat 'push button' 'Fenster vergrößern'
hat 'push button' 'Menü anzeigen'
hat 'push button' 'Hilfe anzeigen'
hat 'push button' 'Beenden'

# The status changes once, and is heard once.
e2e_type 'www.example.org'
e2e_wait_clip '<a href="http://www.example.org" target="_blank">http://www.example.org</a>'
e2e_wait_for grep -qx 'text|HTML-Code bereit' "$E2E_TMP/gehoert"
e2e_key ctrl+a BackSpace
e2e_wait_for grep -qx 'text|Ungültiger URL' "$E2E_TMP/gehoert"
e2e_assert_eq "$(cat "$E2E_TMP/gehoert")" $'bereit\ntext|HTML-Code bereit\ntext|Ungültiger URL' \
    "what the screen reader heard"

# The options dialog: the drop-down is labelled by its caption, the "?" are
# buttons named by their help, the contact labels links.
e2e_open_options
steuerelemente "$E2E_OPTIONEN_TITEL"
hat 'combo box' 'immer' 'Titelleiste und Fensterrahmen anzeigen'
hat 'text' 'IMGTag für diese Endungen erstellen' 'IMGTag für diese Endungen erstellen'
hat 'check box' 'Immer im Vordergrund'
hat 'push button' 'Hinweise zu den Anzeigeoptionen'
hat 'push button' 'Hinweise zu den Hotkeyeinstellungen'
hat 'link' 'Programmhomepage'
e2e_assert_eq "$(leser fokus "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL")" \
    'radio button|Nicht im System anzeigen' "the focus as the dialog opens"
# From the first control back past the three links to the last "?".
e2e_key shift+Tab shift+Tab shift+Tab shift+Tab
e2e_assert_eq "$(leser fokus "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL")" \
    'push button|Hinweise zu den Hotkeyeinstellungen' "the focus after four Shift+Tab"
e2e_key space
e2e_wait_window "$_E2E_APP_PID" 'Hinweise zu den Hotkeyeinstellungen'
e2e_key Return
e2e_wait_for box_zu 'Hinweise zu den Hotkeyeinstellungen'
leser druecken "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL" 'Hinweise zu den Smileys'
e2e_wait_window "$_E2E_APP_PID" 'Hinweise zu den Smileys'
e2e_key Return
e2e_wait_for box_zu 'Hinweise zu den Smileys'
e2e_wait_window "$_E2E_APP_PID" "$E2E_OPTIONEN_TITEL"
e2e_key Escape
e2e_wait_for e2e_options_closed

# The link standards editor.
editor='Tarvo Linkgenerator - Benutzerdefinierte Linkstandards'
e2e_activate
e2e_click Command5
e2e_key Down Down Down Down Right Return
e2e_wait_window "$_E2E_APP_PID" "$editor"
steuerelemente "$editor"
hat 'text' 'Linkstandard-Name 1'
hat 'text' 'Syntax für Bilder 2'
hat 'push button' 'Hilfe zu benutzerdefinierten Linkstandards'
# After "Übernehmen", Tab reaches the "?".
e2e_key shift+Tab
e2e_assert_eq "$(leser fokus "$_E2E_APP_PID" "$editor")" \
    'push button|Hilfe zu benutzerdefinierten Linkstandards' "the focus after Shift+Tab"
e2e_key space
e2e_wait_window "$_E2E_APP_PID" 'Hilfe zu benutzerdefinierten Linkstandards'
e2e_key Return
e2e_wait_for box_zu 'Hilfe zu benutzerdefinierten Linkstandards'
e2e_wait_window "$_E2E_APP_PID" "$editor"
e2e_key Escape
e2e_stop_app
e2e_pass
