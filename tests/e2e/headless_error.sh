#!/usr/bin/env bash
# A run with no video says why it ended: from a program folder without the
# intro clip, the error box that ends the game is written to standard error
# as one line, its title and text, and the status is 1.
set -u
game="$1"
folder=$(mktemp -d)
err=$(mktemp)
trap 'rm -rf "$folder" "$err"' EXIT
# The game finds its files beside itself: a copy of it, and everything else
# of its folder but the clip.
cp "$game" "$folder/"
for file in "$(dirname "$game")"/*; do
    case "$(basename "$file")" in "$(basename "$game")" | IntroGame.avi) ;; *) ln -s "$file" "$folder/" ;; esac
done
timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY TORVASK_HEADLESS_TICKS=64 "$folder/$(basename "$game")" 2>"$err" >/dev/null
status=$?
expected="Torvask: Run-time error '999': Файл клипа не найден или не открывается для чтения."
if [ "$status" -ne 1 ]; then
  echo "exit status $status, expected 1"; cat "$err"; exit 1
fi
if [ "$(cat "$err")" != "$expected" ]; then
  echo "expected on standard error: $expected"; echo "got:"; cat "$err"; exit 1
fi
echo "ok: $(cat "$err")"
