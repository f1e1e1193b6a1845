#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fifty runs (E2E_LAEUFE) of a scripted session (start, a link standard chosen in the menu,
# an address typed and kept), each ended either cleanly with Alt+F4 or by
# SIGKILL at a random moment. Every start after a clean end shows no crash
# box; after a kill it shows the box exactly when the killed run had set its
# crash marker. Whatever had been written before a kill is still there:
# the standard chosen in the menu (written at the choice), the history of the
# last clean end, the built-in standards. E2E_SEED repeats a sequence.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

seed=${E2E_SEED:-$$}
RANDOM=$seed
echo "seed $seed" >&2
e2e_start_x
box='Programm nicht ordnungsgemäß beendet'
phpbb='phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]'

sauber=1          # the last run ended with Alt+F4
standard=         # the standard chosen last, known to be on disk
verlauf=          # the address the last clean end stored first
ist() { e2e_setting "$1" >/dev/null || true; [ "$E2E_SETTING" = "$2" ]; }
zufallspause() { sleep "0.$(printf '%03d' $((RANDOM % 250)))"; }

for lauf in $(seq "${E2E_LAEUFE:-50}"); do
    marke=
    e2e_setting abgestuerzt >/dev/null && marke=$E2E_SETTING
    # Where this run is killed: 0 during start-up, 1 with the window up,
    # 2 after the menu choice, 3 while typing, 4 not at all.
    ende=$((RANDOM % 5))

    e2e_launch
    if [ "$ende" = 0 ]; then
        zufallspause
        e2e_kill_app
        sauber=0
        continue
    fi
    if [ "$sauber" = 0 ] && [ -n "$marke" ]; then
        e2e_wait_window "$_E2E_APP_PID" "$box"
        e2e_key Return # No, the default: the settings stay
    fi
    # A box nobody expected would keep the main window from coming up.
    e2e_attach_app
    [ -z "$standard" ] || e2e_assert_setting namestandard "$standard"
    [ -z "$verlauf" ] || e2e_assert_setting history0 "$verlauf"
    e2e_assert_setting namestandards1 "$phpbb"
    e2e_assert_setting abgestuerzt vielleicht
    if [ "$ende" = 1 ]; then
        zufallspause
        e2e_kill_app
        sauber=0
        continue
    fi

    # Menu button, "Linkstandards", then the first or second standard.
    wahl=$((1 + lauf % 2))
    name=$([ "$wahl" = 1 ] && echo 'Standard HTML' || echo phpBB)
    e2e_click Command5
    e2e_key Down Down Down Down Right
    for _ in $(seq "$wahl"); do e2e_key Down; done
    e2e_key Return
    e2e_wait_for ist namestandard "$name"
    standard=$name
    if [ "$ende" = 2 ]; then
        zufallspause
        e2e_kill_app
        sauber=0
        continue
    fi

    adresse="www.lauf$lauf.example.org"
    e2e_activate
    if [ "$ende" = 3 ]; then
        e2e_type "$adresse" &
        tipper=$!
        zufallspause
        e2e_kill_app
        wait "$tipper" || true
        sauber=0
        continue
    fi
    e2e_type "$adresse"
    e2e_key Return
    e2e_stop_app
    e2e_assert_setting abgestuerzt ''
    e2e_assert_setting history0 "$adresse"
    verlauf=$adresse
    sauber=1
done
e2e_pass
