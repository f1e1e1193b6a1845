#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Readable on a light and on a dark desktop, measured on screenshots of the
# real program: every text and sign of the main window, the help box, the
# options dialog and the link standards editor stands out from its ground at least 4.5:1 (WCAG). On the
# light palette the designed colours hold exactly; on the dark one (qt6ct's
# "darker" scheme with Fusion) the status box keeps its dark green and dark
# red, and the blue "?" and links take a lighter blue.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
bild="$E2E_TMP/bild.png"

# Takes a picture of window WID as it is on the screen and measures regions
# of it given as NAME X Y W H ...; the lines "NAME GRUND SCHRIFT KONTRAST" in
# $E2E_TMP/messung.
messen() {  # WID NAME X Y W H ...
    local wid=$1
    shift
    timeout 30 import -display "$DISPLAY" -window "$wid" "$bild"
    "$(_e2e_werkzeug kontrastmesser E2E_KONTRASTMESSER)" "$bild" "$@" >"$E2E_TMP/messung"
}
# Every measured region reads.
alles_lesbar() {
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    local schlecht
    schlecht=$(awk '$4 < 4.5' "$E2E_TMP/messung")
    [ -z "$schlecht" ] || e2e_fail "reads worse than 4.5:1 ($1): $(tr '\n' ';' <<<"$schlecht")"
}
# The ground (2) or writing (3) colour measured in region NAME.
farbe() { awk -v n="$1" -v f="$2" '$1 == n {print $f}' "$E2E_TMP/messung"; }

# The main window in its client area, in pixels of the designed twips.
hauptfenster=(
    readyind 2 86 149 15
    Label1 3 18 150 13
    Label2 3 52 150 13
    Command2 2 2 124 13
    Command3 130 3 20 11
    Command1 2 106 104 13
    Command6 110 106 19 13
    Command5 133 106 18 13
)
# The options dialog: the six "?", the three links, a frame's title and a
# check box.
optionen=(
    Label8 192 8 9 17
    Label11 192 160 9 17
    Label12 192 264 9 17
    Label9 416 8 9 17
    Label10 416 128 9 17
    Label15 416 280 9 17
    Label2 16 376 33 17
    Label13 56 376 25 17
    Label4 104 376 97 17
    Frame1 14 8 80 13
    Check2 34 96 150 17
)

# The underlined blue labels NAME... (the underline gives whole pixels of
# their colour) as designed on the light palette; on the dark one a lighter
# shade of the same blue: red and green alike, blue full.
blau() {  # hell|dunkel NAME...
    local art=$1 l b
    shift
    for l in "$@"; do
        b=$(farbe "$l" 3)
        if [ "$art" = hell ]; then
            e2e_assert_eq "$b" '#0000ff' "the blue of $l on the light palette"
        else
            _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
            if ! [[ $b =~ ^#([0-9a-f]{2})([0-9a-f]{2})ff$ ]] ||
                [ "${BASH_REMATCH[1]}" != "${BASH_REMATCH[2]}" ] || [ "$b" = '#0000ff' ]; then
                e2e_fail "$l is $b on the dark palette, not a lighter blue"
            fi
        fi
    done
}

# The link standards editor: its "?", a column heading, the names in the grey
# first row and in the second, the list of placeholders.
editor=(
    Label1 520 2 13 16
    Label2 16 24 129 17
    nametxt0 18 50 125 15
    nametxt1 18 74 125 15
    Label4 8 176 280 40
)
editortitel='Tarvo Linkgenerator - Benutzerdefinierte Linkstandards'

# One run: the status box before and after an address, the help box, the
# options dialog, the editor.
durchgang() {  # hell|dunkel
    e2e_start_app
    messen "$E2E_WID" "${hauptfenster[@]}"
    alles_lesbar "$1, main window"
    e2e_assert_eq "$(farbe readyind 2)" '#800000' "the ground of \"Ungültiger URL\" ($1)"
    e2e_type 'www.example.org'
    e2e_wait_clip '<a href="http://www.example.org" target="_blank">http://www.example.org</a>'
    messen "$E2E_WID" "${hauptfenster[@]}"
    alles_lesbar "$1, main window with markup"
    e2e_assert_eq "$(farbe readyind 2)" '#008000' "the ground of \"HTML-Code bereit\" ($1)"
    fenstergrund=$(farbe Label1 2)

    e2e_click Command6
    e2e_wait_window "$_E2E_APP_PID" 'Hilfe zu Tarvo Linkgenerator'
    local b h
    b=$(xwininfo -id "$E2E_BOX" | awk '/^ *Width:/ {print $2}')
    h=$(xwininfo -id "$E2E_BOX" | awk '/^ *Height:/ {print $2}')
    # The text right of the icon, above the button.
    messen "$E2E_BOX" Hilfetext 60 10 $((b - 70)) $((h - 60))
    alles_lesbar "$1, help box"
    e2e_key Return

    e2e_open_options
    e2e_wait_for bash -c "xwininfo -id $E2E_BOX | grep -q IsViewable"
    messen "$E2E_BOX" "${optionen[@]}"
    alles_lesbar "$1, options dialog"
    blau "$1" Label8 Label15 Label4
    e2e_key Escape
    e2e_wait_for e2e_options_closed

    e2e_activate
    e2e_click Command5
    e2e_key Down Down Down Down Right Return
    e2e_wait_window "$_E2E_APP_PID" "$editortitel"
    messen "$E2E_BOX" "${editor[@]}"
    alles_lesbar "$1, link standards editor"
    e2e_key Escape
    e2e_wait_for bash -c "! xdotool search --all --onlyvisible --name '^${editortitel}\$' >/dev/null 2>&1"
    e2e_stop_app
}

durchgang hell
e2e_assert_eq "$fenstergrund" '#efefef' "the light window's ground"
e2e_dark_palette
durchgang dunkel
e2e_assert_eq "$fenstergrund" '#222020' "the dark window's ground"
e2e_pass
