#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer that stops at the first error.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --tests
jobs=$(nproc)

# A failed run ends with the failed tests' own output: the end of a long log is what is read.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$jobs" && return 0
  local temporary=$1/Testing/Temporary
  echo "=== Output of the failed tests ==="
  awk -v failed="$(cut -d: -f2- "$temporary/LastTestsFailed.log")" '
    BEGIN { n = split(failed, names, "\n"); for (i = 1; i <= n; i++) wanted[names[i]] = 1 }
    /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); show = name in wanted }
    show' "$temporary/LastTest.log"
  return 1
}

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
run_tests build/release

# The build runs the sanitized media generator too, so the options hold from here on.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRYSENKA_SANITIZE=ON -DRYSENKA_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
run_tests build/sanitize
