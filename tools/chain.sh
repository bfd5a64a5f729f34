#!/usr/bin/env bash
# Runs the whole chain of stage programs in a working directory:
#   tools/chain.sh [--input] [--bin DIR] WORKDIR
# fomodul (reading ISBN.TXT) or, with --input, fomodul_input (reading
# INPUT.TXT), then the nine domain stages in pipeline order, each with its
# standard input from /dev/null. Stops with a non-zero exit and the stage's
# name when a stage ends with an error report. Then prints, per stage, the
# lines it read, the items it added to OK.TXT and the records it handed on.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bin="$here/build/bin"
first=fomodul
input=ISBN.TXT
workdir=
while [ $# -gt 0 ]; do
  case "$1" in
    --input) first=fomodul_input; input=INPUT.TXT ;;
    --bin) bin=$(cd "$2" && pwd); shift ;;
    -h|--help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) workdir=$1 ;;
  esac
  shift
done
if [ -z "$workdir" ]; then
  echo "usage: tools/chain.sh [--input] [--bin DIR] WORKDIR" >&2
  exit 2
fi
cd "$workdir"
if [ ! -f "$input" ]; then
  echo "$workdir has no $input" >&2
  exit 2
fi

stages=("$first" tantargyi irodalmi tortenelmi honismereti szakfoiskolai szakeletrajzi \
        oslenytani olvasoi otvozet)

# Lines of a file (every line ends with CR LF); 0 for a missing file.
count() { if [ -f "$1" ]; then wc -l < "$1" | tr -d ' '; else echo 0; fi; }

report=()
for i in "${!stages[@]}"; do
  stage=${stages[$i]}
  n=$((i + 1))
  if [ "$n" -eq 1 ]; then in=$input; else in=TOVABB$((n - 1)).TXT; fi
  read_lines=$(count "$in")
  ok_before=$(count OK.TXT)
  on_before=$(count "TOVABB$n.TXT")
  screen=$("$bin/$stage" < /dev/null)
  if grep -q '^Hiba! Szama:' <<< "$screen"; then
    echo "$screen" | grep -A 20 '^Hiba! Szama:' | sed '/^Nyomj meg/,$d' >&2
    echo "the chain stopped: $stage ended with an error report" >&2
    exit 1
  fi
  report+=("$(printf '%-14s %10s %10s %10s' "$stage" "$read_lines" \
    "$(( $(count OK.TXT) - ok_before ))" "$(( $(count "TOVABB$n.TXT") - on_before ))")")
done

printf '%-14s %10s %10s %10s\n' stage read finished "handed on"
printf '%s\n' "${report[@]}"
echo
echo "Results in $(pwd):"
echo "  OK.TXT               finished items of every stage"
echo "  TOVABB1..TOVABB10    what each stage handed on (TOVABB10.TXT: what no stage finished)"
echo "  NAPLO1..NAPLO10      each stage's trace log"
