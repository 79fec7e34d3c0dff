#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer that stops at the first error.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --tests
jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

# The build runs the sanitized media generator too, so the options hold from here on.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRYSENKA_SANITIZE=ON -DRYSENKA_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
