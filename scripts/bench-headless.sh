#!/usr/bin/env bash
# Headless gameplay speed from the default build, each run in a scratch data folder on disk:
# level 0 under the autopilot, and level 1 left alone for 600 s after its text is dismissed
# (the clock runs out and the level fails). Prints each run's --stats lines.
set -euo pipefail
cd "$(dirname "$0")/.."
run() {
  local data
  data=$(mktemp -d "${TMPDIR:-/var/tmp}/cradle-bench-XXXXXX")
  echo "== $1"
  shift
  build/bin/cradle --headless --scene "GamePlay 3" --stats --data-dir "$data" "$@" || true
  rm -rf "$data"
}
run "level 0, autopilot" --pref Level=0 --autopilot
run "level 1, 600 s failing" --pref Level=1 --seconds 600 --input bench/level1_fail.jsonl
