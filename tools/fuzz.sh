#!/usr/bin/env bash
# Runs every fuzz target side by side for a given number of seconds.
#   tools/fuzz.sh <fuzz build folder> <seconds>
# Each starts from its kept corpus (fuzz/corpus/<target>) and grows a working
# copy in the build folder; an input that breaks a promise or crashes lands in
# <build>/findings/<target>/. Ends non-zero when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
targets=(picture command clip)
# The largest input each target tries: a small picture, a few lines of
# commands, a short clip.
declare -A max_len=([picture]=65536 [command]=4096 [clip]=131072)

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  "$build/fuzz_$t" "$build/corpus/$t" "fuzz/corpus/$t" \
    -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$build/findings/$t/" -print_final_stats=1 \
    > "$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  wait "${pids[$i]}" || status=1
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$t.log" | grep -o '[0-9]*$')
  found=$(find "$build/findings/$t" -type f | wc -l)
  echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, ${found} finding(s) (log: $build/fuzz-$t.log)"
  [ "$found" -eq 0 ] || status=1
done
exit $status
