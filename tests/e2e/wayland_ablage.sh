# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The clipboard on a Wayland desktop whose compositor offers the
# data-control protocol, the program on its XWayland: the cases that
# test_wayland_kwin.sh and test_wayland_sway.sh run each under their
# compositor, once it is up.
#
# The compositor hands a Wayland program's copy to X11 only while an X11
# window has the focus; here a Wayland window has it throughout, and the
# program must see and answer every Wayland copy all the same: the watcher
# converts it, --convert-clipboard and the portal's shortcut (KWin) take it,
# and the markup is on the Wayland clipboard, where wl-paste reads it (and
# X11 programs, once an X11 window is active; "Aus Zwischenablage" there
# takes a Wayland copy too). The
# program's own output is never taken again, by its offer or, when a
# clipboard manager has taken it back as plain text, by its text. A sender
# that never writes holds the program no longer than a read may take.
# shellcheck source-path=SCRIPTDIR source=kompositor.sh

_e2e_need wl-copy wl-paste
befehl() { timeout 20 "$(e2e_bin)" "$@" </dev/null >>"$E2E_TMP/app.log" 2>&1; }

# A clipboard manager on the Wayland clipboard: every new text is taken back
# at once as plain text (text/plain alone), as managers do; each text it
# has taken is one line of verwalter.txt. Nothing read (the owner went before
# it was asked) is nothing to keep. It runs in a process group of its own,
# with the wl-copy each take leaves serving, and ends with all of them.
verwalter_starten() {
    cat >"$E2E_TMP/verwalter.sh" <<EOS
#!/bin/sh
# wl-paste starts this once for each change without waiting for the last
# one: one at a time, each with a file of its own, and a change that is no
# longer the clipboard's content is not taken back (a manager keeps the order
# of the changes it sees).
neu=\$(mktemp "$E2E_TMP/verwalter.XXXXXX")
cat >"\$neu"
exec 9>"$E2E_TMP/verwalter.sperre"
flock 9
jetzt=\$(mktemp "$E2E_TMP/verwalter.XXXXXX")
timeout 3 wl-paste --no-newline --type text >"\$jetzt" 2>/dev/null
if [ ! -s "\$neu" ] || ! cmp -s "\$neu" "\$jetzt" ||
    cmp -s "\$neu" "$E2E_TMP/verwalter.letzter"; then
    rm -f "\$neu" "\$jetzt"
    exit 0
fi
rm -f "\$jetzt"
mv "\$neu" "$E2E_TMP/verwalter.letzter"
{ cat "$E2E_TMP/verwalter.letzter"; echo; } >>"$E2E_TMP/verwalter.txt"
# The copy that serves on in the background holds no lock.
wl-copy --type text/plain <"$E2E_TMP/verwalter.letzter" 9>&-
EOS
    chmod 700 "$E2E_TMP/verwalter.sh"
    : >"$E2E_TMP/verwalter.txt"
    setsid wl-paste --type text --watch "$E2E_TMP/verwalter.sh" \
        </dev/null >"$E2E_TMP/verwalter.log" 2>&1 &
    VERWALTER_PID=$!
    e2e_track_pid "$VERWALTER_PID"
}
# The watch first, then the clipboard emptied: the copy the manager left
# serving ends as an owner does when another takes the clipboard, and only
# then removes the buffer it keeps in /tmp (a signal would leave it there).
_verwalter_gruppe_leer() { ! kill -0 -- "-$VERWALTER_PID" 2>/dev/null; }
verwalter_beenden() {
    _e2e_reap "$VERWALTER_PID"
    timeout 3 wl-copy --clear </dev/null >/dev/null 2>&1 || true
    _e2e_poll 3 _verwalter_gruppe_leer || kill -TERM -- "-$VERWALTER_PID" 2>/dev/null || true
}
# The clipboard holds TEXT as the manager's copy (without the program's
# marker): what the manager took back is in place.
verwalter_hat() {  # TEXT
    _e2e_wl_is "$1" && ! timeout 3 wl-paste --list-types | grep -qxF application/x-tarvo-linkgenerator
}

wayland_ablage_pruefen() {
    wayland_ueberwachung_pruefen
    wayland_befehle_pruefen
}

# The watcher, link recognition off: every text is an address, the
# program's markup too.
wayland_ueberwachung_pruefen() {
    e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr iLinkerkennung=Falsch
    e2e_launch
    e2e_wait_app_window
    e2e_wayland_window
    e2e_wl_copy 'hallo'
    e2e_wait_wl "$(e2e_markup hallo)"
    e2e_wl_copy 'welt'
    e2e_wait_wl "$(e2e_markup welt)"
    # A manager takes the copy and the markup back as plain text; it is
    # watching once it has taken what it found.
    verwalter_starten
    e2e_wait_for verwalter_hat "$(e2e_markup welt)"
    e2e_wl_copy 'noch'
    e2e_wait_for verwalter_hat "$(e2e_markup noch)" ||
        e2e_fail "the manager took: $(tr '\n' '|' <"$E2E_TMP/verwalter.txt")"
    e2e_quit_app
    verwalter_beenden
    e2e_assert_eq "$(grep -c 'href="<a' "$E2E_TMP/verwalter.txt" || true)" 0 \
        "nested markup the manager saw"
    e2e_assert_setting history0 noch
    e2e_assert_setting history1 welt
    e2e_assert_setting history2 hallo
    e2e_assert_setting history3 ''
}

# Not watching: the command line and the portal's shortcut take what a
# Wayland program copied while a Wayland window has the focus.
wayland_befehle_pruefen() {
    e2e_preset
    e2e_launch
    e2e_wait_app_window
    e2e_wayland_window
    e2e_wl_copy 'www.example.org'
    e2e_wait_wl 'www.example.org'
    befehl --convert-clipboard
    e2e_wait_wl "$(e2e_markup http://www.example.org)"
    if [ "$E2E_KOMPOSITOR" = KWin ]; then
        e2e_wait_for e2e_kde_kuerzel_finden link-aus-zwischenablage
        e2e_wl_copy 'www.example.com'
        e2e_wait_wl 'www.example.com'
        e2e_kde_kuerzel_ausloesen link-aus-zwischenablage
        e2e_wait_wl "$(e2e_markup http://www.example.com)"
    fi

    # A sender that never writes: the command still returns in time (the
    # command line gives up after 2 s), and the next copy is converted.
    e2e_wl_copy 'www.haengt.example.org'
    e2e_wait_wl 'www.haengt.example.org'
    kill -STOP "$E2E_WL_PID"
    befehl --convert-clipboard
    kill -CONT "$E2E_WL_PID"
    e2e_assert_eq "$(grep -c 'sent no text within' "$E2E_TMP/app.log")" 1 "reads given up"
    e2e_wl_copy 'www.example.net'
    e2e_wait_wl 'www.example.net'
    befehl --convert-clipboard
    e2e_wait_wl "$(e2e_markup http://www.example.net)"
    # X11 programs get it from the compositor once an X11 window is active.
    e2e_activate_app
    e2e_wait_clip "$(e2e_markup http://www.example.net)"
    # "Aus Zwischenablage" takes a Wayland copy as well.
    e2e_wl_copy 'www.example.de'
    e2e_wait_wl 'www.example.de'
    e2e_key alt+a
    e2e_wait_wl "$(e2e_markup http://www.example.de)"
    e2e_quit_app
    e2e_assert_setting history0 www.example.de
    e2e_assert_setting history1 www.example.net
}
