#!/usr/bin/env bash
# Renders the documentation screenshots with the windowed client under a virtual X server:
# the main menu, the level selection with a level picked, level 0 at its start (clock,
# level text panel), at the crib (the autopilot feeding her), its completion panel (the
# autopilot plays it) and its time-up panel (the clock runs out unattended), the survival
# level running (its clock counting up, the meters after their first steps), and a view of
# each room from a fixed viewpoint (--view, which leaves the interface out). Every shot is a
# fixed number of frames of --dt game time each, so the pictures do not depend on the
# machine's speed. The window runs with ads off, as it does by default.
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
  rm -rf "${data:?}"/*
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$bin" --data-dir "$data" --frames "$frames" --screenshot "$out/$file" "$@" >/dev/null
  echo "wrote $out/$file"
}

input=$(mktemp)
trap 'rm -rf "$data" "$input"' EXIT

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

shot menu.png 150 --scene Menu
echo '{"at": 1, "do": "click", "path": "Canvas/LevelPanel/Levels/Level0"}' >"$input"
shot level-selection.png 150 --scene LevelSelection --input "$input"
shot level0-start.png 150 --scene "GamePlay 3" --pref Level=0
# Frame 812 of the autopilot's level 0: the mother at the crib with the bottle.
shot level0-crib.png 812 --scene "GamePlay 3" --pref Level=0 --autopilot
shot level0-complete.png 560 --dt 0.1 --scene "GamePlay 3" --pref Level=0 --autopilot
echo '{"at": 0.5, "do": "press", "op": "UIManage.TextOK"}' >"$input"
shot level0-time-up.png 480 --dt 0.3333 --scene "GamePlay 3" --pref Level=0 --input "$input"

# The rooms, 1 s into level 0 (the baby crying in her crib).
room() {  # NAME X Y Z TARGET_X TARGET_Z PITCH
  local name=$1
  shift
  shot "room-$name.png" 60 --scene "GamePlay 3" --pref Level=0 --view "$(view "$@")"
}
room kitchen 4 1.7 -5.5 -1 0.5 15
room nursery -18.3 1.45 -2.7 -20 -3.5 38
room living-room 0.8 1.8 -10.8 -10 -18 16
room bathroom 2.8 1.8 -10.8 8 -17 22
room utility -9 1.8 -1.2 -8 0.9 30
room hall 19 1.7 -8 -10 -8 6
# The survival level's text dismissed at once; the mother waits at her spawn, so no point is
# passed and no speed offer covers the view, while the meters take their first steps (10 to
# 12.5 s in).
echo '{"at": 0.3, "do": "click", "path": "Canvas/TextPanel/OKButton"}' >"$input"
shot survival-running.png 900 --scene SurvivalMode --pref Level=25 --pref ULockLevel=3 \
  --input "$input"
