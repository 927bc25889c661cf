#!/usr/bin/env bash
# Plays the game: installs what is missing, builds a release and starts it (in a window when a display
# is there, otherwise a headless run of the first scene). Options are passed on: ./run.sh --help
# Relative paths among them (--screenshot shot.png, --settings) are taken from the folder it is run in.
#   EMBERLINE_WERROR=ON   treat warnings as errors
#   EMBERLINE_JOBS=N      build with N jobs (default: every core)
set -euo pipefail
checkout=$(cd "$(dirname "$0")" && pwd)
"$checkout/scripts/install-deps"
cmake -S "$checkout" -B "$checkout/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DEMBERLINE_WERROR="${EMBERLINE_WERROR:-OFF}" > /dev/null
cmake --build "$checkout/build/release" -j "${EMBERLINE_JOBS:-$(nproc)}"
exec "$checkout/build/release/emberline" "$@"
