#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An address dragged out of another program's text box onto the input box is
# taken as a copy: it stays in that box. The link-text box takes no drops. A
# line break or tab dragged along is trimmed; text offered only in the UTF-8
# MIME form is taken too.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
link() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }

# The other program's box, its whole text selected; it tells when a drag
# out of it has ended, and writes its text then.
# With a MIME type, the text is offered in that form alone.
quelle() {  # TEXT [FORM]
    [ -z "${_QUELLE_PID:-}" ] || _e2e_reap "$_QUELLE_PID"
    QT_QPA_PLATFORM=xcb "$E2E_ZIEHQUELLE" "$1" "$E2E_TMP/quelle.txt" ${2:+"$2"} </dev/null \
        >"$E2E_TMP/quelle.out" 2>>"$E2E_TMP/quelle.log" &
    _QUELLE_PID=$!
    e2e_track_pid "$_QUELLE_PID"
    e2e_wait_window "$_QUELLE_PID" Ziehquelle
    QUELLE_WID=$E2E_BOX
}
# The source's text once its drag has ended: a box told "moved" deletes its
# text right then.
quellenText() {
    e2e_wait_for grep -q '^gezogen 1$' "$E2E_TMP/quelle.out"
    cat "$E2E_TMP/quelle.txt"
}
# Where the source shows its text, on the screen.
quellenPunkt() {
    xwininfo -id "$QUELLE_WID" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        END {print x + 25, y + 12}'
}

e2e_start_app
quelle 'www.gezogen.example'
e2e_clip_set platzhalter
read -r qx qy < <(quellenPunkt)
read -r zx zy < <(e2e_screen_point eingabe)
e2e_drag "$qx" "$qy" "$zx" "$zy"
e2e_wait_clip "$(link http://www.gezogen.example)"
e2e_assert_eq "$(quellenText)" 'www.gezogen.example' "the source's text after the drop"

# Onto the link-text box: refused, the source keeps its text.
quelle 'www.zweite.example'
read -r qx qy < <(quellenPunkt)
read -r zx zy < <(e2e_screen_point altText)
e2e_drag "$qx" "$qy" "$zx" "$zy"
e2e_assert_eq "$(quellenText)" 'www.zweite.example' "the source's text after a drop on the link text"
e2e_wait_clip "$(link http://www.gezogen.example)"

# A line of a table, its tab and line break dragged along: trimmed.
quelle $'\twww.zelle.example\n'
read -r qx qy < <(quellenPunkt)
read -r zx zy < <(e2e_screen_point eingabe)
e2e_drag "$qx" "$qy" "$zx" "$zy"
e2e_wait_clip "$(link http://www.zelle.example)"

# Text offered only as text/plain;charset=utf-8, as a Wayland program's.
quelle 'www.wayland-müller.example' 'text/plain;charset=utf-8'
read -r qx qy < <(quellenPunkt)
read -r zx zy < <(e2e_screen_point Command2)
e2e_drag "$qx" "$qy" "$zx" "$zy"
e2e_wait_clip "$(link http://www.wayland-müller.example)"
e2e_stop_app
e2e_assert_setting altText ''

e2e_pass
