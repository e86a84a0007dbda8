#!/usr/bin/env bash
# Renders the documentation screenshots with the windowed client under a virtual X server:
# the main menu, the level selection with a level picked, level 0 at its start (clock,
# level text panel), level 0's completion panel (the autopilot plays it) and its time-up
# panel (the clock runs out unattended). Every shot is a fixed number of frames of --dt game
# time each, so the pictures do not depend on the machine's speed. The window runs with ads
# off, as it does by default.
#   scripts/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/bin/cradle"
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
export SDL_AUDIODRIVER=dummy

shot() {  # FILE FRAMES ARGS...
  local file=$1 frames=$2
  shift 2
  rm -rf "$data"/*
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$bin" --data-dir "$data" --frames "$frames" --screenshot "$out/$file" "$@" >/dev/null
  echo "wrote $out/$file"
}

input=$(mktemp)
trap 'rm -rf "$data" "$input"' EXIT

shot menu.png 150 --scene Menu
echo '{"at": 1, "do": "click", "path": "Canvas/LevelPanel/Levels/Level0"}' >"$input"
shot level-selection.png 150 --scene LevelSelection --input "$input"
shot level0-start.png 150 --scene "GamePlay 3" --pref Level=0
shot level0-complete.png 560 --dt 0.1 --scene "GamePlay 3" --pref Level=0 --autopilot
echo '{"at": 0.5, "do": "press", "op": "UIManage.TextOK"}' >"$input"
shot level0-time-up.png 480 --dt 0.3333 --scene "GamePlay 3" --pref Level=0 --input "$input"
