#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the main window and the options dialog on
# a private X server: docs/hauptfenster.png and docs/optionen.png, and the main
# window once more on a dark desktop: docs/hauptfenster-dunkel.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
export E2E_NAME=bildschirmfotos LANGUAGE=de
source tests/e2e/harness.sh
e2e_start_x

# The window with its frame, as the window manager draws it.
foto() {  # WINDOW FILE
    local x y w h l r t b
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /^ *Width:/ {print "w=" $2}
        /^ *Height:/ {print "h=" $2}')"
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    import -window root -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$2"
}

# The main window with the markup of a picture and its text on the clipboard.
hauptfenster() {  # FILE
    e2e_start_app
    e2e_type 'www.example.org/bilder/sonne.png'
    # A later start brings the text of the run before back: typed over.
    e2e_key Tab ctrl+a
    e2e_type 'Sonne'
    e2e_wait_clip '<img border="0" src="http://www.example.org/bilder/sonne.png" alt="Sonne">'
    foto "$E2E_WID" "$1"
}

hauptfenster docs/hauptfenster.png
e2e_open_options
# Nothing may blink or be half drawn in the picture.
e2e_wait_for bash -c "xwininfo -id $E2E_BOX | grep -q IsViewable"
foto "$E2E_BOX" docs/optionen.png
e2e_key Escape
e2e_wait_for e2e_options_closed
e2e_stop_app

e2e_dark_palette
hauptfenster docs/hauptfenster-dunkel.png
e2e_stop_app
e2e_pass
