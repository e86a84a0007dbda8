#!/usr/bin/env bash
# Cold start of the default build: the process from exec to the end of the first frame of
# "Menu", headless, each run in a fresh data folder. Prints the median and range of the wall
# time and of the peak resident memory over RUNS runs (default 20). CRADLE names another
# binary, to set two builds side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
figures=$(mktemp)
peak=$(mktemp)
trap 'rm -f "$figures" "$peak"' EXIT
for _ in $(seq "$runs"); do
  data=$(mktemp -d "${TMPDIR:-/var/tmp}/cradle-start-XXXXXX")
  start=$EPOCHREALTIME
  /usr/bin/time -o "$peak" -f "%M" \
    "${CRADLE:-build/bin/cradle}" --headless --scene Menu --frames 1 --data-dir "$data" >/dev/null
  end=$EPOCHREALTIME
  echo "$start $end $(cat "$peak")" >>"$figures"
  rm -rf "$data"
done
awk '{ms[NR] = ($2 - $1) * 1000; mb[NR] = $3 / 1000}
     function report(name, v, unit,   n, i, j, t) {
       n = NR
       for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) {
         t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
       }
       printf "%s: median %.1f %s (%.1f to %.1f), %d runs\n", name, v[int((n + 1) / 2)], unit,
              v[1], v[n], n
     }
     END {report("wall", ms, "ms"); report("peak memory", mb, "MB")}' "$figures"
