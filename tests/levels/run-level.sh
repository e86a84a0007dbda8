#!/usr/bin/env bash
# Plays one level with the autopilot and checks its result line:
#   run-level.sh CRADLE LEVEL RATE STARS TRACE_DIR
# RATE is frames per second (the run's --dt is 1/RATE); the level must complete with at
# least STARS stars. The run's task and chain events are kept in TRACE_DIR for the step
# coverage check.
set -euo pipefail
cradle=$1 level=$2 rate=$3 stars=$4 traces=$5
dt=$(awk -v r="$rate" 'BEGIN { printf "%.12f", 1 / r }')
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$traces"
"$cradle" --headless --autopilot --scene "GamePlay 3" --pref "Level=$level" \
  --pref ULockLevel=25 --dt "$dt" --data-dir "$data" --trace "$data/trace.jsonl" \
  >"$data/out" 2>"$data/err" || {
  echo "level $level at 1/$rate s: cradle exited with $?"
  cat "$data/err"
  exit 1
}
grep -E '"ev":"(task|chain|scene)"' "$data/trace.jsonl" >"$traces/level$level-dt$rate.jsonl" || true
result=$(grep '"result"' "$data/out" | tail -n 1)
echo "level $level at 1/$rate s: $result"
[[ -n $result ]] || { echo "no result line"; tail -n 20 "$data/err"; exit 1; }
[[ $result == *'"result":"complete"'* ]] || { echo "not completed"; exit 1; }
got=$(sed -E 's/.*"stars":([0-9]+).*/\1/' <<<"$result")
((got >= stars)) || { echo "$got stars, needs $stars"; exit 1; }
