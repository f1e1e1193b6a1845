#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display: starts the program on a private Xvfb with openbox, puts
# one address through it by typing and one through the clipboard, prints the
# markup it produced and saves a screenshot of its window.
E2E_NAME=headless-run
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/harness.sh"

screenshot="$E2E_REPO/build/tarvo-linkgenerator.png"

e2e_start_x
e2e_start_app
echo "Tarvo Linkgenerator runs on a private X display ($DISPLAY)."

e2e_type 'www.example.org'
e2e_wait_clip '<a href="http://www.example.org" target="_blank">http://www.example.org</a>'
echo "Typed      www.example.org"
echo "Clipboard  $(e2e_clip_get)"

e2e_key Return
e2e_clip_set 'https://example.net/bild.png'
e2e_key alt+a
e2e_wait_clip '<img border="0" src="https://example.net/bild.png" alt="">'
echo "Copied     https://example.net/bild.png, then Alt+A (Aus Zwischenablage)"
echo "Clipboard  $(e2e_clip_get)"

import -window "$E2E_WID" "$screenshot"
echo "Screenshot $screenshot"
e2e_stop_app
e2e_pass
