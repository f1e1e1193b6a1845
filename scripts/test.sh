#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, runs every test through CTest (the check
# that the includes follow the layers among them), puts the Debian package through the
# distribution's validators, checks the licence line of every source file,
# then fuzzes briefly and runs the sanitizer build; last the Windows leg
# (scripts/windows.sh: the Windows build and its tests under Wine), or a line
# saying why it was skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --preset standard --parallel "$(nproc)" "$@"
packaging/validieren.sh
scripts/spdx-kopf.sh --pruefen
tests/fuzz/run.sh 15
scripts/sanitizers.sh
scripts/windows.sh
