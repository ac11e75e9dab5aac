# What the road and the battle share beyond the display: the game's road
# from the intro to the map, and the way out through "Выход". Source it with
# the game and the output folder as $1 and $2, and E2E_NAME set.
set -euo pipefail
game=$1
out=$2/e2e/${E2E_NAME:?}
mkdir -p "$out"
rm -f "$out"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.bash"

# Starts the game and follows it through the intro, the menu and the loading
# screen to the map; the screenshots are 1-intro to 4-map.
start_to_map() {
    xdotool mousemove 512 400
    "$game" 2>"$out/stderr.log" &
    pid=$!

    # The intro: the clip plays inside the start-up window's picture box.
    local colours=0
    for _ in $(seq 150); do
        kill -0 "$pid" 2>/dev/null || fail "the game ended during the intro"
        shot 1-intro
        colours=$(convert "$out/1-intro.png" -crop 717x589+162+66 +repage -format '%k' info:)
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
}

# Clicks the map's "Выход" and checks that the program ends with status 0.
exit_from_map() {
    xdotool mousemove 995 12 click 1
    expect_exit_zero
}
