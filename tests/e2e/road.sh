#!/usr/bin/env bash
# The game's road end to end, in a real window under Xvfb driven with xdotool:
# the intro clip plays, the menu appears, "Начать игру" leads through the
# loading screen to the map, the arrow keys walk the hero, and "Выход" ends
# the program with status 0. Screenshots are kept beside the test output.
E2E_NAME=road
source "$(dirname "$0")/common.bash"

start_to_map

# Walking: the hero stands at 98, 394 px; holding Right moves him away.
xdotool keydown Right
sleep 1.5
xdotool keyup Right
sleep 0.3
shot 5-walked
moved=$(changed 4-map 5-walked 340x120+60+340)
[ "$moved" -gt 200 ] || fail "the hero did not move ($moved pixels changed)"

exit_from_map
echo "1 passed, 0 failed"
