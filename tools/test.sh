#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite,
# then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# then every fuzz target for a short bounded time on top of its saved cases.
#   tools/test.sh            all three (what CI runs)
#   tools/test.sh --quick    the plain build and suite only
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

suite() {
  local build=$1
  shift
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORV_WERROR=ON -DZORV_TESTS=ON "$@"
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" -j "$jobs" --output-on-failure
}

suite "${BUILD_DIR:-build}"
if [ "${1:-}" = "--quick" ]; then exit 0; fi
suite build-asan -DZORV_SANITIZE=ON
fuzz/run_fuzz.sh "${FUZZ_SECONDS:-20}"
