#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hotkey through KDE Plasma 5.27's own GlobalShortcuts portal
# (xdg-desktop-portal with its KDE backend) on a headless KWin, the program
# on KWin's XWayland. That portal binds only the shortcuts a session is
# created with and answers BindShortcuts with 0 whether or not it bound
# anything; the program hands its shortcut in with the session, and KWin's
# kglobalaccel then holds it and fires it (invoked here over D-Bus, as KWin
# does on the key press).
# shellcheck source-path=SCRIPTDIR source=kompositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"

e2e_start_kwin --portal
kuerzel=link-aus-zwischenablage

e2e_start_app
e2e_wait_for e2e_kde_kuerzel_finden "$kuerzel" ||
    e2e_fail "KDE's portal holds no shortcut of the program; kglobalaccel's components:" \
        "$(e2e_kde_komponenten | tr '\n' ' ')"
e2e_clip_set 'www.example.org'
e2e_kde_kuerzel_ausloesen "$kuerzel"
e2e_wait_clip "$(e2e_markup http://www.example.org)"
e2e_assert_eq "$(grep -c 'not bound' "$E2E_TMP/app.log" || true)" 0 "warnings of an unbound shortcut"
e2e_quit_app

e2e_pass
