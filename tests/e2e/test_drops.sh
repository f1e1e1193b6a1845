#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An address dragged out of another program's text box onto the input box is
# taken as a copy: it stays in that box. The link-text box takes no drops.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x
link() { printf '<a href="%s" target="_blank">%s</a>' "$1" "$1"; }

# The other program's box, its whole text selected; its text is written to a
# file at every change.
quelle() {  # TEXT
    [ -z "${_QUELLE_PID:-}" ] || _e2e_reap "$_QUELLE_PID"
    QT_QPA_PLATFORM=xcb "$E2E_ZIEHQUELLE" "$1" "$E2E_TMP/quelle.txt" </dev/null \
        >>"$E2E_TMP/quelle.log" 2>&1 &
    _QUELLE_PID=$!
    e2e_track_pid "$_QUELLE_PID"
    e2e_wait_window "$_QUELLE_PID" Ziehquelle
    QUELLE_WID=$E2E_BOX
}
# The source's text once it has handled everything up to now: End and a
# typed "x" reach it only after the end of the drag, which is when a box
# that was told "moved" deletes its text.
quellenText() {
    timeout 10 xdotool windowactivate --sync "$QUELLE_WID" >/dev/null 2>&1 || true
    e2e_wait_for _quelle_aktiv
    xdotool key --clearmodifiers End
    xdotool type --clearmodifiers x
    e2e_wait_for grep -q 'x$' "$E2E_TMP/quelle.txt"
    cat "$E2E_TMP/quelle.txt"
}
_quelle_aktiv() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$QUELLE_WID" ]; }
# Where the source shows its text, on the screen.
quellenPunkt() {
    xwininfo -id "$QUELLE_WID" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        END {print x + 25, y + 12}'
}

e2e_start_app
quelle 'www.gezogen.example'
e2e_clip_set platzhalter
read -r qx qy < <(quellenPunkt)
read -r zx zy < <(e2e_screen_point 60 39)   # the input box
e2e_drag "$qx" "$qy" "$zx" "$zy"
e2e_wait_clip "$(link http://www.gezogen.example)"
e2e_assert_eq "$(quellenText)" 'www.gezogen.examplex' "the source's text after the drop"

# Onto the link-text box: refused, the source keeps its text.
quelle 'www.zweite.example'
read -r qx qy < <(quellenPunkt)
read -r zx zy < <(e2e_screen_point 60 71)   # the link-text box
e2e_drag "$qx" "$qy" "$zx" "$zy"
e2e_assert_eq "$(quellenText)" 'www.zweite.examplex' "the source's text after a drop on the link text"
e2e_wait_clip "$(link http://www.gezogen.example)"
e2e_stop_app
e2e_assert_setting altText ''

e2e_pass
