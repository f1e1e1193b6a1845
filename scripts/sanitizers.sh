#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the unit and widget tests with AddressSanitizer (with LeakSanitizer)
# and UndefinedBehaviorSanitizer into build-asan/ and runs them through CTest,
# all three through the preset "sanitize" of CMakePresets.json (gcc,
# unoptimised with line tables only: quick to build, and reports still name
# file and line). Any report fails the run. The end-to-end tests and their
# tools are not built.
#   scripts/sanitizers.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$(nproc)"
ctest --preset sanitize --parallel "$(nproc)" "$@"
