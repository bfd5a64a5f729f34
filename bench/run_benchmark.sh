#!/usr/bin/env bash
# Benchmark of the whole stage chain on generated records (not a test).
#
#   bench/run_benchmark.sh [records, default 200000]
#
# Builds in Release in a build directory of its own, generates the records,
# and runs the chain fomodul, tantargyi, ..., otvozet in one fresh folder,
# each stage with standard input from /dev/null. For every stage and for the
# chain it prints the wall time, the records per second (records of the
# stage's own input) and the peak resident memory. In the same folder it
# measures the input/output floor: cat reading every file the chain read and
# writing a copy of every file it wrote, and prints chain time / floor time
# (the chain time without tantargyi's two-second pause, shown apart). Each
# run is repeated (BENCH_REPEATS, default 3) and the best time is shown. The
# same is then done with twice the records, to show how each stage grows.
# Last, the in-memory benchmark of the main stage's analysis.
set -euo pipefail
cd "$(dirname "$0")/.."
records=${1:-200000}
build=${BENCH_BUILD_DIR:-build-bench}
work=${BENCH_WORK_DIR:-$build/bench-run}
stages=(fomodul tantargyi irodalmi tortenelmi honismereti szakfoiskolai szakeletrajzi
        oslenytani olvasoi otvozet)
pause_s=2   # tantargyi pauses before it reads its first line

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORV_BENCHMARKS=ON -DZORV_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${stages[@]}" zorv_generate_records zorv_measure \
  main_stage_analysis_bench >/dev/null
bin=$(cd "$build/bin" && pwd)
mkdir -p "$work"
work=$(cd "$work" && pwd)

echo "machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"

# field NAME LINE: the value of NAME=... in a zorv_measure line.
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" <<<"$2"; }

# run_chain N REP: runs the chain once on N records in a fresh folder and
# appends "stage wall_s run_s rss_kib input_lines" per stage, and
# "floor wall_s", to $work/runs-N.
run_chain() {
  local n=$1 rep=$2
  local dir=$work/records-$n
  rm -rf "$dir"
  mkdir -p "$dir"
  "$bin/zorv_generate_records" "$n" 1 >"$dir/ISBN.TXT"
  local inputs=(ISBN.TXT) stage_n=0
  for stage in "${stages[@]}"; do
    stage_n=$((stage_n + 1))
    local input=ISBN.TXT
    if [[ $stage != fomodul ]]; then
      input=TOVABB$((stage_n - 1)).TXT
      inputs+=("$input")
    fi
    local lines line wall rss run_s
    lines=$(tr -dc '\n' <"$dir/$input" | wc -c)
    sync  # what earlier runs left to write back does not weigh on this one
    line=$(cd "$dir" && "$bin/zorv_measure" "$dir/.screen-$stage" "$bin/$stage")
    wall=$(field wall_s "$line")
    rss=$(field max_rss_kib "$line")
    if grep -q "^Hiba! Szama:" "$dir/.screen-$stage"; then
      echo "!! $stage ended with an error report (run $rep, $n records):"
      sed -n '/^Hiba!/,$p' "$dir/.screen-$stage" | head -5
    fi
    run_s=$wall
    [[ $stage == tantargyi ]] && run_s=$(awk -v w="$wall" -v p="$pause_s" 'BEGIN{print w-p}')
    echo "$stage $wall $run_s $rss $lines" >>"$work/runs-$n"
  done
  # The floor: every file read, read once more; every file written, copied.
  local outputs=(OK.TXT)
  for i in $(seq 1 10); do outputs+=("TOVABB$i.TXT" "NAPLO$i.TXT"); done
  local script="cat ${inputs[*]} >/dev/null"
  for f in "${outputs[@]}"; do script+="; cat $f >$f.copy"; done
  local floor_line
  sync
  floor_line=$(cd "$dir" && "$bin/zorv_measure" /dev/null /bin/bash -c "$script")
  echo "floor $(field wall_s "$floor_line") 0 0 0" >>"$work/runs-$n"
  rm -f "$dir"/*.copy
  (cd "$dir" && du -cm "${outputs[@]}" | tail -1 | cut -f1) >"$work/written-$n"
}

# report N: the best of the repetitions for each stage (least time, most
# memory), the chain and the floor; leaves "stage run_s rss_kib" per stage
# in $work/best-N.
report() {
  local n=$1
  echo
  echo "== $n records ($(du -m "$work/records-$n/ISBN.TXT" | cut -f1) MB of input," \
    "best of $repeats runs)"
  awk -v n="$n" -v pause="$pause_s" -v written="$(cat "$work/written-$n")" \
      -v best="$work/best-$n" '
    {
      if (!($1 in wall)) { order[++count] = $1; wall[$1] = $2; run[$1] = $3; rss[$1] = $4 }
      if ($2 < wall[$1]) { wall[$1] = $2; run[$1] = $3 }
      if ($4 > rss[$1]) rss[$1] = $4
      lines[$1] = $5
    }
    END {
      printf "%-14s %9s %12s %10s %11s\n", "stage", "wall_s", "lines/s", "rss_kib", "input_lines"
      for (i = 1; i <= count; ++i) {
        s = order[i]
        if (s == "floor") continue
        printf "%-14s %9.3f %12.0f %10d %11d\n", s, wall[s], (run[s] > 0 ? lines[s] / run[s] : 0), rss[s], lines[s]
        chain += run[s]
        print s, run[s], rss[s] > best
      }
      printf "%-14s %9.3f %12.0f   (records of the input; without the %s s pause of tantargyi)\n", "chain", chain, n / chain, pause
      printf "%-14s %9.3f   (cat: %s MB written)\n", "floor", wall["floor"], written
      printf "chain / floor = %.2f\n", chain / wall["floor"]
    }' "$work/runs-$n"
}

rm -f "$work"/runs-* "$work"/best-* "$work"/written-*
mkdir -p "$work"
repeats=${BENCH_REPEATS:-3}
for n in "$records" $((2 * records)); do
  for rep in $(seq 1 "$repeats"); do run_chain "$n" "$rep"; done
  report "$n"
done

echo
echo "== growth from $records to $((2 * records)) records (time ratio; 2 means linear)"
printf '%-14s %10s %10s %10s\n' stage time_x2 rss_kib rss_kib_x2
paste -d' ' "$work/best-$records" "$work/best-$((2 * records))" |
  awk '{ printf "%-14s %10.2f %10s %10s\n", $1, ($2 > 0 ? $5 / $2 : 0), $3, $6 }'

echo
echo "== the main stage's analysis in memory"
"$bin/main_stage_analysis_bench" --benchmark_min_time=0.2
