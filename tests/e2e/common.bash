# What the end-to-end scripts share: a virtual display, screenshots and
# pixel checks, and the game's road from the intro to the map. Source it with
# the game and the output folder as $1 and $2.
set -euo pipefail
game=$1
out=$2/e2e/${E2E_NAME:?}
mkdir -p "$out"
rm -f "$out"/*.png

# The server picks a display number nobody uses (other test runs on the
# machine have theirs) and writes it once it is ready.
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
xvfb=$!
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$numberFile"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$numberFile" ] && break; sleep 0.1; done
[ -s "$numberFile" ] || { echo "FAIL: the virtual display did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$numberFile")"

shot() { import -window root "$out/$1.png"; }
pixel() { convert "$out/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits until the screen's pixel at x, y has the colour, up to a time limit.
wait_for_pixel() {
    local name=$1 x=$2 y=$3 colour=$4 seconds=$5
    for _ in $(seq $((seconds * 5))); do
        shot "$name"
        [ "$(pixel "$name" "$x" "$y")" = "$colour" ] && return 0
        sleep 0.2
    done
    fail "$name: pixel $x,$y is $(pixel "$name" "$x" "$y"), expected $colour"
}
# How many pixels differ between two screenshots inside a rectangle.
changed() {
    compare -metric AE -extract "$3" "$out/$1.png" "$out/$2.png" null: 2>&1 || true
}

# Starts the game and follows it through the intro, the menu and the loading
# screen to the map; the screenshots are 1-intro to 4-map.
start_to_map() {
    # In the sanitizer build the system's video, font and bus libraries keep
    # blocks to the end; our own code's leaks are the unit tests' business.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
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
    local status=0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}
