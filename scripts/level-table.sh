#!/usr/bin/env bash
# Plays every story level (0..24) of "GamePlay 3" with the autopilot at frame times 1/60,
# 1/50 and 1/90 s, four runs at a time, and prints the results as the Markdown table of
# docs/levels.md: stars, ticks left and game seconds per frame time.
#   scripts/level-table.sh [BUILD_DIR]   (default: build, the optimised build)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/bin/cradle"
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
export bin runs

play() {  # LEVEL RATE
  local data
  data=$(mktemp -d)
  "$bin" --headless --autopilot --scene "GamePlay 3" --pref "Level=$1" --pref ULockLevel=25 \
    --dt "$(awk -v r="$2" 'BEGIN { printf "%.12f", 1 / r }')" --data-dir "$data" 2>/dev/null |
    grep '"result"' | tail -n 1 >"$runs/$1-$2" || true
  rm -rf "$data"
}
export -f play

for level in $(seq 0 24); do for rate in 60 50 90; do echo "$level $rate"; done; done |
  xargs -P4 -n2 bash -c 'play "$0" "$1"'

field() {  # FILE NAME
  sed -nE "s/.*\"$2\":\"?([^,\"}]*).*/\1/p" "$1"
}
echo "| level | 1/60 s: stars, ticks left, game s | 1/50 s | 1/90 s |"
echo "|---|---|---|---|"
for level in $(seq 0 24); do
  row="| $level"
  for rate in 60 50 90; do
    f="$runs/$level-$rate"
    if [[ $(field "$f" result) == complete ]]; then
      row+=" | $(field "$f" stars)★, $(field "$f" ticks_left), $(field "$f" game_seconds) s"
    else
      row+=" | failed ($(field "$f" game_seconds) s)"
    fi
  done
  echo "$row |"
done
