#!/usr/bin/env bash
# Renders the documentation screenshots with the windowed client under a virtual X server:
# the main menu, the level selection, level 0 at its start (clock, level text panel,
# the cue over the baby) and the survival level running (its clock counting up, the meters
# after their first steps). Every shot is a fixed number of frames of --dt game time each,
# so the pictures do not depend on the machine's speed.
#   scripts/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/bin/cradle"
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
input=$(mktemp)
trap 'rm -rf "$data" "$input"' EXIT
export SDL_AUDIODRIVER=dummy

shot() {  # FILE FRAMES ARGS...
  local file=$1 frames=$2
  shift 2
  rm -rf "$data"/*
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$bin" --data-dir "$data" --frames "$frames" --screenshot "$out/$file" "$@" >/dev/null
  echo "wrote $out/$file"
}

# The front-end shots without ads, so the desktop host's interstitial placeholder does not
# cover them; level 0 keeps them (its banner placeholder shows) and waits out the
# interstitial asked for when the level opens (2 s of real time).
shot menu.png 150 --scene Menu --host ads=off
shot level-selection.png 150 --scene LevelSelection --host ads=off
shot level0-start.png 150 --scene "GamePlay 3" --pref Level=0
# The survival level's text dismissed at once; the mother waits at her spawn, so no point is
# passed and no speed offer covers the view, while the meters take their first steps (10 to
# 12.5 s in).
echo '{"at": 0.3, "do": "click", "path": "Canvas/TextPanel/OKButton"}' >"$input"
shot survival-running.png 900 --scene SurvivalMode --pref Level=25 --pref ULockLevel=3 \
  --host ads=off --input "$input"
