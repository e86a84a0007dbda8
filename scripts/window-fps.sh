#!/usr/bin/env bash
# The windowed client's frame rate beside glxgears on one virtual X server: level 0 played
# by the autopilot in a 1280x720 window (--stats, unpaced), then `glxgears -geometry
# 1280x720` unpaced (vblank_mode=0) for as long, ROUNDS times in turn so a busy machine
# weighs on both alike. Prints each round and the ratio of the best rounds.
#   scripts/window-fps.sh [BUILD_DIR] [ROUNDS]   (defaults: build, 3)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build}")/bin/cradle"
rounds=${2:-3}
command -v glxgears >/dev/null || { echo "glxgears is missing (mesa-utils)" >&2; exit 2; }
export bin rounds
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  export SDL_AUDIODRIVER=dummy vblank_mode=0
  data=$(mktemp -d); trap "rm -rf $data" EXIT
  best_game=0; best_gears=0
  for i in $(seq "$rounds"); do
    rm -rf "${data:?}"/*
    game=$("$bin" --scene "GamePlay 3" --pref Level=0 --autopilot --stats --seconds 12 \
             --data-dir "$data" | sed -n "s/^frames per second: //p")
    # glxgears prints a rate every 5 s; the first one includes its start.
    gears=$(timeout 16 glxgears -geometry 1280x720 2>/dev/null |
              sed -n "s/.* = \([0-9.]*\) FPS/\1/p" | tail -n +2 | sort -n | tail -1)
    echo "round $i: cradle $game fps, glxgears $gears fps"
    best_game=$(echo "$game $best_game" | awk "{print (\$1 > \$2) ? \$1 : \$2}")
    best_gears=$(echo "$gears $best_gears" | awk "{print (\$1 > \$2) ? \$1 : \$2}")
  done
  echo "best: cradle $best_game fps, glxgears $best_gears fps, ratio" \
    "$(echo "$best_game $best_gears" | awk "{printf \"%.2f\", \$1 / \$2}")"
'
