#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session whose compositor offers no data-control protocol, as
# GNOME's: the program finds the Wayland display, sees that it cannot reach
# the clipboard there, says so (at info level) and keeps to X11, where the
# compositor's bridge hands it the clipboard as before. The same without any
# compositor behind WAYLAND_DISPLAY. The X server here is Xvfb; the
# compositor is one of the test's own with a seat and nothing more.
# shellcheck source-path=SCRIPTDIR source=kompositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"

e2e_start_x
e2e_start_session_bus
befehl() { timeout 20 "$(e2e_bin)" "$@" </dev/null >>"$E2E_TMP/app.log" 2>&1; }
"$(_e2e_werkzeug kahlerkompositor E2E_KAHLERKOMPOSITOR)" wayland-kahl \
    </dev/null >"$E2E_TMP/kahl.log" 2>&1 &
e2e_track_server_pid $!
e2e_wait_for grep -qx bereit "$E2E_TMP/kahl.log"
export WAYLAND_DISPLAY=wayland-kahl QT_LOGGING_RULES=tarvo.wayland.info=true

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
e2e_clip_put 'www.example.org'
e2e_wait_clip "$(e2e_markup http://www.example.org)"
e2e_assert_eq "$(grep -c '^Client$' "$E2E_TMP/kahl.log")" 1 "connections to the compositor"
e2e_assert_eq "$(grep -c 'offers no data-control protocol' "$E2E_TMP/app.log")" 1 \
    "notes of the missing protocol"
e2e_stop_app

# WAYLAND_DISPLAY names no compositor at all.
export WAYLAND_DISPLAY=wayland-nirgends
e2e_preset
e2e_start_app
e2e_clip_set 'www.example.net'
befehl --convert-clipboard
e2e_wait_clip "$(e2e_markup http://www.example.net)"
e2e_assert_eq "$(grep -c 'no connection to the Wayland display' "$E2E_TMP/app.log")" 1 \
    "warnings of the missing compositor"
e2e_stop_app

e2e_pass
