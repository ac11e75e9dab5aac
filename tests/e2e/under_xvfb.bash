#!/usr/bin/env bash
# Runs a test program on a virtual display of its own, through SDL's X11 driver:
#   tests/e2e/under_xvfb.bash program [arguments]
set -euo pipefail
source "$(dirname "$0")/xvfb.bash"
SDL_VIDEODRIVER=x11 "$@"
