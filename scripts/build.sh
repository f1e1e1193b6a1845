#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into build/ (the program ends up as build/tarvo-linkgenerator),
# through the preset "standard" of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake --preset standard >/dev/null
fi
cmake --build --preset standard --parallel "$(nproc)"
