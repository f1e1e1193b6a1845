#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the unit and widget tests with AddressSanitizer (with LeakSanitizer)
# and UndefinedBehaviorSanitizer into build-asan/ and runs them through CTest.
# Any report fails the run. The end-to-end tests and their tools are not built.
#   scripts/sanitizers.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Unoptimised with line tables only: quick to build, and reports still name
# file and line.
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan -G Ninja \
    -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi

# The executables of the tests outside the end-to-end label carry the test's
# name; building just them leaves out the program and the e2e tools.
mapfile -t tests < <(ctest --test-dir build-asan -N -LE e2e | sed -n 's/^ *Test *#[0-9]*: *//p' | sort -u)
mapfile -t ziele < <(comm -12 <(printf '%s\n' "${tests[@]}") \
  <(ninja -C build-asan -t targets all | sed 's/:.*//' | sort -u))
if [ ${#ziele[@]} -eq 0 ]; then
  echo "no unit or widget tests found" >&2
  exit 1
fi
cmake --build build-asan --parallel "$(nproc)" --target "${ziele[@]}"

unterdrueckt="$PWD/tests/sanitizer/lsan.supp"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:print_suppressions=0
export LSAN_OPTIONS=suppressions=$unterdrueckt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
ctest --test-dir build-asan -LE e2e --output-on-failure --parallel "$(nproc)" "$@"
