#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them side by side, each with a seed corpus
# from the shipped files, for SECONDS each (default 60). A finding (crash input, sanitizer
# report) fails the run and stays in WORK/findings. Longer runs by hand, e.g. ten minutes:
#   tests/fuzz/run-fuzzers.sh --seconds 600
# Options: --seconds S, --work DIR (build folder and corpora; default /tmp/cradle-fuzz),
#          --only NAME (one target).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds=60
work=/tmp/cradle-fuzz
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    *) echo "run-fuzzers.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if ! command -v clang++ >/dev/null; then
  echo "run-fuzzers.sh: clang++ not found; nothing to run" >&2
  exit 0
fi

cmake -S "$root/tests/fuzz" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build" -j2 >/dev/null

# name: seed files (globs relative to the repository)
declare -A seeds=(
  [scene_reader_fuzzer]="assets/scenes/*.json assets/prefabs/*.json tests/fixtures/*/scenes/*.json"
  [pref_file_fuzzer]="tests/fuzz/seeds/prefs/*.json"
  [input_script_fuzzer]="tests/fixtures/*/*.jsonl tests/fixtures/*/*/*.jsonl"
  [controller_fuzzer]="assets/animators/*.json"
  [self_ad_answer_fuzzer]=""
)

pids=()
names=()
for name in "${!seeds[@]}"; do
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  corpus="$work/corpus/$name"
  findings="$work/findings/$name"
  mkdir -p "$corpus" "$findings"
  (cd "$root" && for f in ${seeds[$name]}; do [ -f "$f" ] && cp "$f" "$corpus/"; done) || true
  "$work/build/$name" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$work/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$i]}.log" | grep -o '[0-9]*$' || echo "?")
    echo "${names[$i]}: ${seconds} s, ${runs} runs, no finding"
  else
    echo "${names[$i]}: FINDING, see $work/${names[$i]}.log and $work/findings/${names[$i]}" >&2
    tail -40 "$work/${names[$i]}.log" >&2
    status=1
  fi
done
exit $status
