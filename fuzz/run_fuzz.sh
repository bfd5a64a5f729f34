#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a build directory of their own, runs the
# saved corpus of each target as regression cases, then fuzzes each target
# for a short, bounded time. Exits non-zero on any crash, leak, hang or
# sanitizer report.
#
#   fuzz/run_fuzz.sh [seconds per target, default 20]
#
# Needs: clang, libclang-rt-14-dev (Debian), cmake, make.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=$(nproc)

CXX=${FUZZ_CXX:-clang++} cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORV_FUZZ=ON -DZORV_TESTS=OFF -DZORV_SANITIZE=ON -DZORV_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
targets=(record_reader_fuzz main_stage_rules_fuzz tantargyi_rules_fuzz irodalmi_rules_fuzz
         tortenelmi_rules_fuzz honismereti_rules_fuzz szakfoiskolai_rules_fuzz
         szakeletrajzi_rules_fuzz oslenytani_rules_fuzz olvasoi_rules_fuzz otvozet_rules_fuzz)
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  saved=fuzz/corpus/$name
  work=$build/fuzz-corpus/$name
  mkdir -p "$work" "$build/fuzz-artifacts"
  max_len=256
  [[ $target == record_reader_fuzz ]] && max_len=140000
  echo "== $target: saved cases"
  if [[ -d $saved ]] && ! "$build/bin/$target" -runs=0 -timeout=10 -max_len=$max_len "$saved" \
       >"$build/$name.regression.log" 2>&1; then
    echo "FAILED: $target on its saved cases (see $build/$name.regression.log)"
    tail -30 "$build/$name.regression.log"
    status=1
    continue
  fi
  echo "== $target: fuzzing for ${seconds}s"
  seeds=()
  [[ -d $saved ]] && seeds=("$saved")
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=$max_len -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$name-" \
       "$work" "${seeds[@]}" >"$build/$name.fuzz.log" 2>&1; then
    echo "FAILED: $target (see $build/$name.fuzz.log; inputs in $build/fuzz-artifacts/)"
    tail -40 "$build/$name.fuzz.log"
    status=1
    continue
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/$name.fuzz.log" | tr '\n' ' '
  echo
done
if [[ $status -eq 0 ]]; then echo "fuzz: every target ran clean"; fi
exit $status
