#!/usr/bin/env bash
# The game's road end to end, in a real window under Xvfb driven with xdotool:
# the intro clip plays, the menu appears, "Начать игру" leads through the
# loading screen to the map, the arrow keys walk the hero, and "Выход" ends
# the program with status 0. Screenshots are kept beside the test output.
set -euo pipefail
game=$1
out=$2/e2e
mkdir -p "$out"
rm -f "$out"/*.png

source "$(dirname "$0")/xvfb.bash"

xdotool mousemove 512 400
"$game" 2>"$out/stderr.log" &
pid=$!

# The intro: the clip plays inside the start-up window's picture box.
colours=0
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the intro"
    shot 1-intro
    colours=$(convert "$out/1-intro.png" -crop 717x589+162+66 +repage -unique-colors -format '%w' info:)
    [ "$colours" -gt 50 ] && break
    sleep 0.2
done
[ "$colours" -gt 50 ] || fail "the intro shows no picture ($colours colours)"

# The menu: its first item's frame is drawn in the highlight colour.
wait_for_pixel 2-menu 444 604 "srgb(10,36,106)" 30
xdotool mousemove 556 612 click 1
xdotool mousemove 512 400

# The loading screen, then the map with its red minimap marker.
sleep 0.4
shot 3-loading
wait_for_pixel 4-map 854 78 "srgb(255,0,0)" 30

# Walking: the hero stands at 98, 394 px; holding Right moves him away.
xdotool keydown Right
sleep 1.5
xdotool keyup Right
sleep 0.3
shot 5-walked
moved=$(changed 4-map 5-walked 340x120+60+340)
[ "$moved" -gt 200 ] || fail "the hero did not move ($moved pixels changed)"

# "Выход": the program ends with status 0.
xdotool mousemove 995 12 click 1
expect_exit_zero
echo "1 passed, 0 failed"
