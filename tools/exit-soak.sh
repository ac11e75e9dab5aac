#!/usr/bin/env bash
# Runs the game's road to "Выход" many times, as the end-to-end road does
# (intro, menu, "Начать игру", the map, a few steps, the map's "Выход"), each
# under Xvfb, several displays side by side, and reports how many runs exited
# with status 0, with the standard error of every run that did not. A rare
# fault at the program's end shows here, where one road run would miss it.
# The displays are :90 to :99 (the first ones free), out of the way of the
# test runs, whose servers take free numbers from the bottom up.
#   tools/exit-soak.sh build/game/torvask [runs (200)] [displays side by side (4)]
set -euo pipefail

if [ "${1:-}" = --worker ]; then
    # One display: its share of the runs, one after another.
    shift
    game=$1 runs=$2 results=$3 worker=$4
    export XVFB_DISPLAYS="90 91 92 93 94 95 96 97 98 99"
    E2E_NAME=exit-soak-$worker
    source "$(dirname "$0")/../tests/e2e/common.bash" "$game" "$results"
    for run in $(seq "$runs"); do
        status=0
        (
            trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true' EXIT
            start_to_map
            xdotool keydown Right
            sleep 0.5
            xdotool keyup Right
            sleep 0.2
            exit_from_map
        ) 2>"$out/road.log" || status=$?
        if [ "$status" -eq 0 ]; then
            echo "$worker.$run" >>"$results/passed"
        else
            {
                echo "run $worker.$run on $DISPLAY: $(tr '\n' ' ' <"$out/road.log")"
                sed 's/^/    /' "$out/stderr.log" 2>/dev/null || true
            } >>"$results/failed"
        fi
    done
    exit 0
fi

game=$(realpath "$1")
runs=${2:-200}
parallel=${3:-4}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
touch "$results/passed" "$results/failed"
workers=()
for worker in $(seq "$parallel"); do
    share=$(((runs + parallel - worker) / parallel))
    [ "$share" -gt 0 ] || continue
    bash "$0" --worker "$game" "$share" "$results" "$worker" &
    workers+=($!)
done
for worker in "${workers[@]}"; do wait "$worker" || true; done

passed=$(wc -l <"$results/passed")
echo "exit-soak: $passed of $runs runs exited with status 0"
if [ "$passed" -ne "$runs" ]; then
    cat "$results/failed"
    exit 1
fi
