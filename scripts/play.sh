#!/usr/bin/env bash
# Plays the game from the default build: in a window from the first scene when there is a
# display; without one, the headless demo, where the autopilot plays level 0 of
# "GamePlay 3" in a scratch data folder and prints its result line and the frame figures.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/cradle "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/bin/cradle --headless --scene "GamePlay 3" --pref Level=0 --autopilot --stats \
  --data-dir "$data" "$@"
