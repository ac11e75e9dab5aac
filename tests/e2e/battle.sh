#!/usr/bin/env bash
# A battle end to end, in a real window under Xvfb driven with xdotool: from
# the map the hero walks out of the castle over the bridge and into the first
# monster; the battle shows; an electric ball flies up to the monster; the
# hero fights with the mouse, the F-keys and Space until the battle ends (by
# victory or defeat, else Esc ends it); the map is back; "Выход" ends the program with status 0.
E2E_NAME=battle
source "$(dirname "$0")/common.bash"

# Where the hero's marker stands on the minimap in a screenshot, in pixels of
# the minimap's corner: one pixel across is about 270 twips of the map, one
# down about 500. Prints "x y". A screenshot taken while the game was drawing
# the marker's move may hold part of it: then the screen is taken again.
marker() {
    local box
    for _ in $(seq 5); do
        box=$(convert "$out/$1.png" -crop 165x150+840+48 +repage -fill black +opaque "srgb(255,0,0)" -format "%@" info:)
        if [[ $box =~ ^9x9\+([0-9]+)\+([0-9]+)$ ]]; then
            echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
            return 0
        fi
        sleep 0.05
        shot "$1"
    done
    fail "no marker on the minimap ($box)"
}
# Walks with an arrow key in short bursts until the marker's coordinate
# (x or y) lies within lo..hi; gives up after a while.
walk() {
    local key=$1 axis=$2 lo=$3 hi=$4 back=$5 at x y
    for _ in $(seq 150); do
        shot walking
        read -r x y <<<"$(marker walking)"
        at=$([ "$axis" = x ] && echo "$x" || echo "$y")
        if [ "$at" -ge "$lo" ] && [ "$at" -le "$hi" ]; then return 0; fi
        local with=$key distance=$((lo - at))
        [ "$at" -gt "$hi" ] && with=$back distance=$((at - hi))
        # About 60 steps of 50 twips a second; go most of the way at once.
        local seconds
        seconds=$(awk -v d="$distance" -v a="$axis" 'BEGIN { t = d * (a == "x" ? 0.07 : 0.13); print (t < 0.04 ? 0.04 : t) }')
        xdotool keydown "$with"
        sleep "$seconds"
        xdotool keyup "$with"
        sleep 0.1
    done
    fail "the hero did not reach $axis $lo..$hi with $key (at $x $y)"
}
# The battle is in front while its mana bar shows at the top left.
battle_shown() { shot "$1"; [ "$(pixel "$1" 4 20)" = "srgb(0,0,255)" ]; }

start_to_map

# Out of the castle: right to the bridge over the castle's river, down over
# it, right to the first monster's column, then up until the battle shows.
# The marker moves on every second step only, so one of its pixels stands for
# a hero position within about 270 twips; the bridge's middle (x 29..30) is
# clear of the north bank's wall on the left at x 28, which pushes the hero
# back up at one phase and lets him pass at the other.
walk Right x 29 30 Left
walk Down y 42 48 Up
walk Right x 64 65 Left
xdotool keydown Up
for _ in $(seq 40); do battle_shown 5-battle && break; sleep 0.1; done
xdotool keyup Up
battle_shown 5-battle || fail "no battle after walking into the monster"

# The electric ball: a click on its icon, and the ball flies up the lane
# from the hero to the monster (41 ticks, about two thirds of a second)
# while the hero shows his spark frames. On a busy machine the screenshots
# may miss a flight: then the hero skips a turn for the mana and casts again.
ball_in_flight() {
    for _ in 1 2 3; do
        shot 6-ball-in-flight
        [ "$(changed 5-battle 6-ball-in-flight 75x240+500+215)" -gt 1500 ] && return 0
    done
    return 1
}
seen=
for _ in 1 2 3; do
    xdotool mousemove 249 735 click 1
    xdotool mousemove 512 400
    if ball_in_flight; then seen=yes; break; fi
    xdotool key space
    sleep 0.3
done
[ -n "$seen" ] || fail "no ball in flight between the fighters"
casting=$(changed 5-battle 6-ball-in-flight 41x57+515+524)
[ "$casting" -gt 100 ] || fail "the hero shows no spell frame ($casting pixels changed)"
sleep 0.3

# The fight: the electric ball by a click on its icon, the others by their
# keys, Space to skip a turn and gain mana. Each action waits for the
# monster's answer.
act() {
    case $1 in
        click-F2) xdotool mousemove 249 735 click 1; xdotool mousemove 512 400 ;;
        Space) xdotool key space ;;
        *) xdotool key "$1" ;;
    esac
    sleep 0.3
}
actions=(click-F2 Space F3 Space Space F2 Space F1 Space F4 Space)
ended=
for round in $(seq 12); do
    for action in "${actions[@]}"; do
        act "$action"
        [ "$round" -eq 1 ] && [ "$action" = click-F2 ] && shot 6-fighting
        if ! battle_shown 7-after; then ended=yes; break 2; fi
    done
done
if [ -z "$ended" ]; then
    shot 7-still-fighting
    xdotool key Escape
    sleep 0.3
fi

# The map is back, with the marker on its minimap.
wait_for_pixel 8-map-again 4 20 "srgb(0,0,0)" 10
marker 8-map-again >/dev/null
kill -0 "$pid" 2>/dev/null || fail "the game ended with the battle"

exit_from_map
echo "1 passed, 0 failed"
