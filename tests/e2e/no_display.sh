#!/usr/bin/env bash
# Without a display the game says so in one line and ends with status 1.
set -u
game="$1"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" 2>"$err" >/dev/null
status=$?
if [ "$status" -ne 1 ]; then
  echo "exit status $status, expected 1"; cat "$err"; exit 1
fi
if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "display" "$err"; then
  echo "expected one line naming the display:"; cat "$err"; exit 1
fi
echo "ok: $(cat "$err")"
