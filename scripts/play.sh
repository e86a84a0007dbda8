#!/usr/bin/env bash
# Plays the game from the default build. Until the windowed client lands this is the
# headless demo: the autopilot plays level 0 of "GamePlay 3" in a scratch data folder and
# prints its result line and the frame figures.
set -euo pipefail
cd "$(dirname "$0")/.."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/bin/cradle --headless --scene "GamePlay 3" --pref Level=0 --autopilot --stats \
  --data-dir "$data" "$@"
