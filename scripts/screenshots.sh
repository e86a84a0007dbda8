#!/usr/bin/env bash
# Renders the documentation screenshots with the windowed client under a virtual X server:
# the main menu, the level selection, level 0 at its start (clock, level text panel, the cue
# over the baby) and at the crib (the autopilot feeding her), and a view of each room from a
# fixed viewpoint (--view, which leaves the interface out). Every shot is a fixed number of
# frames of --dt game time each, so the pictures do not depend on the machine's speed.
#   scripts/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/bin/cradle"
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

shot() {  # FILE FRAMES ARGS...
  local file=$1 frames=$2
  shift 2
  rm -rf "${data:?}"/*
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$bin" --data-dir "$data" --frames "$frames" --screenshot "$out/$file" "$@" >/dev/null
  echo "wrote $out/$file"
}

# A --view value for an eye and a point looked at, in the house's own metres (x, z; the
# eye's height y), tipped down by PITCH degrees: the house generator knows where the house
# stands in the world.
view() {  # X Y Z TARGET_X TARGET_Z PITCH
  python3 - "$@" <<'PY'
import math, sys
sys.path.insert(0, "tools")
from scenegen.house import HOUSE_YAW, world
x, y, z, tx, tz, pitch = map(float, sys.argv[1:])
eye = world(x, y, z)
yaw = math.degrees(math.atan2(tx - x, tz - z)) + HOUSE_YAW
print(f"{eye[0]},{eye[1]},{eye[2]},{pitch},{yaw:.2f}")
PY
}

# The front-end shots without ads, so the desktop host's interstitial placeholder does not
# cover them; level 0 at its start keeps them (its banner placeholder shows) and waits out
# the interstitial asked for when the level opens (2 s of real time).
shot menu.png 150 --scene Menu --host ads=off
shot level-selection.png 150 --scene LevelSelection --host ads=off
shot level0-start.png 150 --scene "GamePlay 3" --pref Level=0
# Frame 812 of the autopilot's level 0: the mother at the crib with the bottle.
shot level0-crib.png 812 --scene "GamePlay 3" --pref Level=0 --autopilot --host ads=off

# The rooms, 1 s into level 0 (the baby crying in her crib).
room() {  # NAME X Y Z TARGET_X TARGET_Z PITCH
  local name=$1
  shift
  shot "room-$name.png" 60 --scene "GamePlay 3" --pref Level=0 --host ads=off \
    --view "$(view "$@")"
}
room kitchen 4 1.7 -5.5 -1 0.5 15
room nursery -18.3 1.45 -2.7 -20 -3.5 38
room living-room 0.8 1.8 -10.8 -10 -18 16
room bathroom 2.8 1.8 -10.8 8 -17 22
room utility 6.8 1.8 -0.2 12.5 -5.5 22
room hall 19 1.7 -8 -10 -8 6
