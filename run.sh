#!/usr/bin/env bash
# Plays the game: installs what is missing, builds a release and starts it (in a window when a display
# is there, otherwise a headless run of the first scene). Options are passed on: ./run.sh --help
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build build/release -j "$(nproc)"
exec build/release/emberline "$@"
