#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing; builds the program with its end-to-end tests and
# runs them through CTest (the check that the includes follow the layers among
# them); puts the Debian package through the distribution's validators;
# checks the licence line of every source file; fuzzes briefly; and builds
# and runs the unit and widget tests with the sanitizers. The unit and widget
# tests are built once, there, where they are checked for more; build/ holds
# the program and what the end-to-end tests need. Last the Windows leg
# (scripts/windows.sh: the Windows build and all its tests under Wine), or a
# line saying why it was skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step, and how long it took.
schritt() {  # COMMAND...
    local anfang=$SECONDS
    "$@"
    echo "== $* ($((SECONDS - anfang)) s)"
}

schritt scripts/install-deps.sh
cmake --preset standard -DTARVO_EINZELTESTS=OFF >/dev/null
schritt scripts/build.sh
schritt ctest --preset standard --parallel "$(nproc)" "$@"
schritt packaging/validieren.sh
schritt scripts/spdx-kopf.sh --pruefen
schritt tests/fuzz/run.sh 15
schritt scripts/sanitizers.sh
schritt scripts/windows.sh
