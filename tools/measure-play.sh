#!/usr/bin/env bash
# Measures the game as a player runs it: the real program under Xvfb at a
# given screen size, full screen (or windowed with TORVASK_WINDOWED=1).
# Prints: time from the start to the first picture, time from the click on
# "Начать игру" to the map, CPU (% of one core) idle on the menu, on the map
# and with the about box open, each over a number of seconds, and the peak
# resident memory.
# Pixels are read by tools/xpixel.py, a row at a time, so that polling does not
# hold up the server the game draws on.
#   tools/measure-play.sh build/game/torvask 1024 768 [seconds]
set -euo pipefail
game=$1
width=${2:-1024}
height=${3:-768}
seconds=${4:-10}

display=":$((500 + $$ % 400))"
Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The system's own Python: a version manager's shim in front of python3 can
# take most of a second to start, which the timings below would count.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
here=$(dirname "$0")
now() { date +%s.%N; }
since() { awk -v from="$1" -v to="$(now)" 'BEGIN { printf "%.3f\n", to - from }'; }

# Where a point of the game's 1024 x 768 screen shows on this display, as "x y".
at() {
    awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 1024 < h / 768 ? w / 1024 : h / 768
        printf "%d %d\n", int((w - int(1024 * s + 0.5)) / 2) + x * s, int((h - int(768 * s + 0.5)) / 2) + y * s }'
}
# Waits until the pixel at a point of the game's screen has the colour r,g,b, up to a time limit.
wait_for() {
    local x y
    read -r x y < <(at "$1" "$2")
    "$python" "$here/xpixel.py" colour "$x" "$y" "$3" "$4" || { echo "timed out waiting for $3 at $1,$2" >&2; exit 1; }
}
# Moves the pointer to a point of the game's screen.
point() { xdotool mousemove $(at "$1" "$2"); }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
cpu_percent() {
    local before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    awk -v b="$before" -v a="$after" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.1f\n", 100 * (a - b) / hz / s }'
}

point 512 400
# The start-up window's first picture: the red title "Intro Movie" at its top.
read -r x0 y < <(at 160 40)
read -r x1 _ < <(at 880 40)
read -r pid first < <("$python" "$here/xpixel.py" first "$y" "$x0" "$x1" 10 "$game") || true
[ -n "${first:-}" ] || { echo "no first picture" >&2; exit 1; }

# The menu's first item framed in the highlight colour.
wait_for 444 604 "10,36,106" 30
menu=$(cpu_percent)
point 556 612
clicked=$(now)
xdotool click 1
point 512 400
# The map: the face of its "Выход" button at the top right (black on the
# menu and the loading screen, whose red banner could pass for the marker).
wait_for 990 5 "212,208,200" 30
wait_for 854 78 "255,0,0" 5
to_map=$(since "$clicked")
sleep 1
map=$(cpu_percent)
# The about box over the map.
point 940 12
xdotool click 1
point 512 400
sleep 1
about=$(cpu_percent)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
echo "first_picture_s=$first to_map_s=$to_map cpu_menu=$menu cpu_map=$map cpu_about=$about peak_rss_mib=$((peak / 1024))"
