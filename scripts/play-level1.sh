#!/usr/bin/env bash
# Plays the start of level 1 in the window by hand, as a player does (keys held and mouse
# drags sent with xdotool to a virtual X server), and keeps a screenshot of three moments:
# the arrow and footprints leading to the crib, the used diaper in her hands with the bin's
# point lit, and the powder in her hands with the crib's point lit. Timing is real time, so
# a very busy machine may walk her a little short or long.
#   scripts/play-level1.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/bin/cradle"
out=docs/screenshots
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

# The moves from the spawn: dismiss the level text, turn round to the step marker, back to
# the crib, take the diaper, to the bin, to the powder shelf.
MOVES=("sleep 2.5" "click 640 520" "sleep 0.3" "turn 880" "hold w 1.0" "sleep 0.3"
       "turn -880" "hold w 0.7" "shot level1-trail.png"
       "hold w 0.35" "sleep 0.3" "turn -250" "sleep 0.3" "shot level1-diaper.png"
       "hold w 0.9" "sleep 0.4" "turn 720" "hold w 2.2" "sleep 0.4" "turn 640" "sleep 0.3"
       "shot level1-powder.png")

# Real seconds the moves up to SHOT take (a drag about 0.4 s), and 1.5 s more to stand still.
seconds_until() {
  awk -v want="$1" '{ if ($1 == "shot" && $2 == want) exit
                      if ($1 == "sleep") t += $2; else if ($1 == "hold") t += $3
                      else if ($1 == "turn") t += 0.4; else if ($1 == "click") t += 0.1 }
                    END { printf "%.1f", t + 1.5 + 1.5 }' < <(printf '%s\n' "${MOVES[@]}")
}

play_until() {  # SHOT: plays the moves up to that shot in a fresh run and keeps its picture
  local want=$1 display_file data xvfb game
  display_file=$(mktemp)
  data=$(mktemp -d)
  Xvfb -displayfd 5 -screen 0 1280x720x24 5>"$display_file" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [[ -s $display_file ]] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$display_file")"
  "$bin" --scene "GamePlay 3" --pref Level=1 --pref ULockLevel=25 --host ads=off --data-dir "$data" \
    --seconds "$(seconds_until "$want")" --screenshot "$out/$want" >/dev/null 2>&1 &
  game=$!
  sleep 1.5
  for move in "${MOVES[@]}"; do
    read -r what a b <<<"$move"
    case $what in
      sleep) sleep "$a" ;;
      click) xdotool mousemove "$a" "$b" click 1 ;;
      hold) xdotool keydown "$a"; sleep "$b"; xdotool keyup "$a" ;;
      turn)
        xdotool mousemove 640 200 mousedown 1
        for _ in $(seq 10); do xdotool mousemove_relative -- $((a / 10)) 0; sleep 0.02; done
        xdotool mouseup 1 ;;
      shot) [[ $a == "$want" ]] && break ;;
    esac
  done
  wait "$game" || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data" "$display_file"
}

for shot in level1-trail.png level1-diaper.png level1-powder.png; do
  play_until "$shot"
  echo "wrote $out/$shot"
done
