#!/usr/bin/env bash
# Plays the game from the default build. Until the windowed client lands this is the
# headless demo run: ten seconds of game, then the frame figures.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/bin/cradle --headless --seconds 10 --stats "$@"
