#!/usr/bin/env bash
# The town end to end, in a real window under Xvfb driven with xdotool: from
# the map the hero walks up into the castle's gate, the town shows, the market
# opens the shop, "Max HP" is bought, the shop closes, the exit puts the hero
# back on the map, and "Выход" ends the program with status 0. Screenshots
# are kept beside the test output.
set -euo pipefail
game=$1
out=$2/e2e-town
mkdir -p "$out"
rm -f "$out"/*.png

display_offset=211
source "$(dirname "$0")/xvfb.bash"

# Where the hero stands across the map's viewport: the left end of his blue
# robe in the band of the screen he walks in, in screen pixels.
hero_x() {
    shot hero
    convert "$out/hero.png" -crop 300x120+30+350 +repage -fill black +opaque "srgb(56,68,168)" \
        -fill white -opaque "srgb(56,68,168)" -trim -format "%X" info: | tr -d '+'
}
tap() { xdotool keydown "$1"; sleep 0.012; xdotool keyup "$1"; sleep 0.15; }

xdotool mousemove 512 400
"$game" 2>"$out/stderr.log" &
pid=$!

# Through the intro and the menu to the map.
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the intro"
    shot 0-intro
    [ "$(pixel 0-intro 444 604)" = "srgb(10,36,106)" ] && break
    sleep 0.2
done
wait_for_pixel 1-menu 444 604 "srgb(10,36,106)" 30
xdotool mousemove 556 612 click 1
xdotool mousemove 512 400
wait_for_pixel 2-map 854 78 "srgb(255,0,0)" 30

# The gate lies 1150 twips (about 77 pixels) right of where the hero starts:
# a long step most of the way, then short taps until he stands below it.
start=$(hero_x)
target=$((start + 77))
xdotool keydown Right; sleep 0.25; xdotool keyup Right; sleep 0.2
for _ in $(seq 40); do
    x=$(hero_x)
    if [ "$x" -lt $((target - 2)) ]; then tap Right
    elif [ "$x" -gt $((target + 2)) ]; then tap Left
    else break
    fi
done
shot 3-below-the-gate

# Up into the gate: the town shows, in its one-pixel black frame.
xdotool keydown Up
for _ in $(seq 30); do
    shot 4-town
    [ "$(pixel 4-town 0 0)" = "srgb(0,0,0)" ] && [ "$(pixel 4-town 470 608)" = "srgb(0,0,0)" ] && break
    sleep 0.1
done
xdotool keyup Up
[ "$(changed 2-map 4-town 300x200+350+560)" -gt 5000 ] || fail "the town did not show"

# The market opens the shop; "Max HP" at the list's end costs its one point.
xdotool mousemove 456 639 click 1
sleep 0.5
shot 5-shop
[ "$(pixel 5-shop 560 562)" = "srgb(0,255,0)" ] || fail "the shop's close label is not there"
xdotool mousemove 602 456 click 1
sleep 0.5
shot 6-bought
[ "$(changed 5-shop 6-bought 129x17+538+200)" -gt 10 ] || fail "the points did not change"

# The shop stays in front while the gate keeps showing the town behind it.
sleep 1
shot 7-still-in-front
[ "$(pixel 7-still-in-front 560 562)" = "srgb(0,255,0)" ] || fail "the shop went behind the town"

# "Закрыть", then the town's exit: the map again.
xdotool mousemove 604 562 click 1
sleep 0.3
shot 8-town-again
xdotool mousemove 715 735 click 1
sleep 0.5
shot 9-map-again
[ "$(changed 2-map 9-map-again 150x400+860+300)" -lt 200 ] || fail "the map did not come back"
[ "$(changed 4-town 9-map-again 300x200+350+560)" -gt 5000 ] || fail "the town is still there"

xdotool mousemove 995 12 click 1
expect_exit_zero
echo "1 passed, 0 failed"
