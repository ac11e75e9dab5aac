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

# Where a point of the game's 1024 x 768 screen shows on this display.
read -r scale left top < <(python3 -c "
w, h = $width, $height
s = min(w / 1024, h / 768)
print(s, (w - round(1024 * s)) // 2, (h - round(768 * s)) // 2)")
at() { python3 -c "print(int($left + $1 * $scale), int($top + $2 * $scale))"; }

now() { date +%s.%N; }
here=$(dirname "$0")
# Waits until the pixel at x, y has the colour r,g,b, up to a time limit.
wait_for() {
    python3 "$here/xpixel.py" colour "$1" "$2" "$3" "$4" || { echo "timed out waiting for $3 at $1,$2" >&2; exit 1; }
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
cpu_percent() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    python3 -c "print(round(100 * ($after - $before) / $hz / $seconds, 1))"
}

xdotool mousemove "$(at 512 0 | cut -d' ' -f1)" "$(at 512 400 | cut -d' ' -f2)"
# The start-up window's first picture: the red title "Intro Movie" at its top.
y=$(at 0 40 | cut -d' ' -f2)
x0=$(at 160 0 | cut -d' ' -f1)
x1=$(at 880 0 | cut -d' ' -f1)
read -r pid first < <(python3 "$here/xpixel.py" first "$y" "$x0" "$x1" 10 "$game") || true
[ -n "${first:-}" ] || { echo "no first picture" >&2; exit 1; }

# The menu's first item framed in the highlight colour.
mx=$(at 444 604 | cut -d" " -f1); my=$(at 444 604 | cut -d" " -f2)
wait_for "$mx" "$my" "10,36,106" 30
menu=$(cpu_percent)
cx=$(at 556 612 | cut -d" " -f1); cy=$(at 556 612 | cut -d" " -f2)
xdotool mousemove "$cx" "$cy"
clicked=$(now)
xdotool click 1
px=$(at 512 400 | cut -d" " -f1); py=$(at 512 400 | cut -d" " -f2)
xdotool mousemove "$px" "$py"
# The map: the red minimap marker.
kx=$(at 854 78 | cut -d" " -f1); ky=$(at 854 78 | cut -d" " -f2)
wait_for "$kx" "$ky" "255,0,0" 30
to_map=$(python3 -c "print(round($(now) - $clicked, 3))")
sleep 1
map=$(cpu_percent)
# The about box over the map.
ax=$(at 940 12 | cut -d" " -f1); ay=$(at 940 12 | cut -d" " -f2)
xdotool mousemove "$ax" "$ay" click 1
xdotool mousemove "$px" "$py"
sleep 1
about=$(cpu_percent)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
echo "first_picture_s=$first to_map_s=$to_map cpu_menu=$menu cpu_map=$map cpu_about=$about peak_rss_mib=$((peak / 1024))"
