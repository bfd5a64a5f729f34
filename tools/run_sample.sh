#!/usr/bin/env bash
# Builds the programs and runs the whole chain on the bundled sample records
# in a fresh folder:  tools/run_sample.sh [--input]
# With --input it runs fomodul_input on the INPUT.TXT sample instead.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF > /dev/null
cmake --build "$here/build-release" -j "$(nproc)" > /dev/null
out="$here/out/run-$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out"
if [ "${1:-}" = "--input" ]; then
  cp "$here/samples/INPUT.TXT" "$out/"
  "$here/tools/chain.sh" --input --bin "$here/build-release/bin" "$out"
else
  cp "$here/samples/ISBN.TXT" "$out/"
  "$here/tools/chain.sh" --bin "$here/build-release/bin" "$out"
fi
