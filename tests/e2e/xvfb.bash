# Shared by the end-to-end scripts: an Xvfb display of the game's size for
# the script's run, and helpers that take and read screenshots under $out.
# The caller sets out and may set pid to the game's process, which is ended
# on exit with the display.

# The server picks a display number nobody uses (other test runs on the
# machine have theirs) and writes it once it is ready. XVFB_DISPLAYS, a list
# of numbers, keeps it to those: the first that no other server holds.
numberFile=$(mktemp)
xvfb=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -f "$numberFile"
}
trap cleanup EXIT
# Starts a server (on the display given, if any); fails when it ends unready.
start_xvfb() {
    Xvfb "$@" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$numberFile" ] && return 0
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    xvfb=
    return 1
}
if [ -n "${XVFB_DISPLAYS:-}" ]; then
    for number in $XVFB_DISPLAYS; do start_xvfb ":$number" && break; done
else
    start_xvfb || true
fi
[ -s "$numberFile" ] || { echo "FAIL: the virtual display did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$numberFile")"

shot() { import -window root "$out/$1.png"; }
pixel() { convert "$out/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
# Waits until the screen's pixel at x, y has the colour, up to a time limit.
wait_for_pixel() {
    local name=$1 x=$2 y=$3 colour=$4 seconds=$5
    for _ in $(seq $((seconds * 5))); do
        shot "$name"
        [ "$(pixel "$name" "$x" "$y")" = "$colour" ] && return 0
        sleep 0.2
    done
    echo "FAIL: $name: pixel $x,$y is $(pixel "$name" "$x" "$y"), expected $colour" >&2
    exit 1
}
fail() { echo "FAIL: $*" >&2; exit 1; }
# How many pixels differ between two screenshots inside a rectangle.
changed() {
    compare -metric AE -extract "$3" "$out/$1.png" "$out/$2.png" null: 2>&1 || true
}
# Waits for the game to end and fails unless its status is 0.
expect_exit_zero() {
    local status=0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}

# In the sanitizer build the system's video, font and bus libraries keep
# blocks to the end; our own code's leaks are the unit tests' business.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
