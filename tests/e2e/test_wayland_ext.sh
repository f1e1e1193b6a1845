#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard through ext_data_control_v1, the successor of wlroots'
# data-control protocol, which no compositor of Debian 12 offers yet: here
# the tests' own compositor offers it alone (werkzeuge/kahlerkompositor
# --ext), and plays a Wayland program that copies. The watcher converts the
# copy, the markup is on the Wayland clipboard (and not on X11's: the
# program writes through the protocol only), and --convert-clipboard takes
# the current content.
# shellcheck source-path=SCRIPTDIR source=kompositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"

e2e_start_x
e2e_start_session_bus
befehl() { timeout 20 "$(e2e_bin)" "$@" </dev/null >>"$E2E_TMP/app.log" 2>&1; }

mkfifo "$E2E_TMP/befehle"
"$(_e2e_werkzeug kahlerkompositor E2E_KAHLERKOMPOSITOR)" --ext wayland-ext \
    <"$E2E_TMP/befehle" >"$E2E_TMP/kahl.log" 2>&1 &
e2e_track_server_pid $!
exec 7>"$E2E_TMP/befehle"
e2e_wait_for grep -qx bereit "$E2E_TMP/kahl.log"
export WAYLAND_DISPLAY=wayland-ext

# The clipboard's content as the compositor gets it from its owner.
ext_ist() {  # EXPECTED
    local vorher
    vorher=$(grep -c '^inhalt \|^leer$' "$E2E_TMP/kahl.log" || true)
    echo lies >&7
    _e2e_poll 3 _ext_beantwortet "$vorher" || return 1
    [ "$(grep '^inhalt \|^leer$' "$E2E_TMP/kahl.log" | tail -n 1)" = "inhalt $1" ]
}
_ext_beantwortet() { [ "$(grep -c '^inhalt \|^leer$' "$E2E_TMP/kahl.log")" -gt "$1" ]; }
e2e_wait_ext() {  # EXPECTED
    _E2E_ASSERTS=$((_E2E_ASSERTS + 1))
    e2e_wait_for ext_ist "$1" ||
        e2e_fail "the clipboard did not become $(_e2e_show "$1"); last:" \
            "$(grep '^inhalt \|^leer$' "$E2E_TMP/kahl.log" | tail -n 1)"
}

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
echo 'kopiere www.example.org' >&7
e2e_wait_ext "$(e2e_markup http://www.example.org)"
e2e_assert_eq "$(grep -c 'ext_data_control_manager_v1 gebunden' "$E2E_TMP/kahl.log")" 1 \
    "bindings of the protocol"
e2e_assert_eq "$(e2e_clip_get || echo '(no owner)')" '(no owner)' "the X11 clipboard"
e2e_stop_app

e2e_preset
e2e_start_app
echo 'kopiere www.example.net' >&7
e2e_wait_ext 'www.example.net'
befehl --convert-clipboard
e2e_wait_ext "$(e2e_markup http://www.example.net)"
e2e_stop_app
e2e_assert_setting history0 www.example.net

e2e_pass
