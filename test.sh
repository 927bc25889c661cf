#!/usr/bin/env bash
# Installs what is missing, builds, and runs every unit test and scenario.
#   EMBERLINE_WERROR=ON     treat warnings as errors (CI)
#   EMBERLINE_SANITIZE=ON   build and test with address and undefined-behaviour sanitizers
#   EMBERLINE_JOBS=N        build and test with N jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

werror=${EMBERLINE_WERROR:-OFF}
sanitize=${EMBERLINE_SANITIZE:-OFF}
build=build/test
if [ "$sanitize" = ON ]; then
  build=build/sanitize
  # Leaks that start inside system libraries (audio and desktop-bus plugins) are theirs, not ours.
  export LSAN_OPTIONS="suppressions=$PWD/tests/system-library-leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi

# The benchmarks are built too, so that a change that breaks one is seen here (scripts/bench runs them).
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DEMBERLINE_BENCHMARKS=ON \
  -DEMBERLINE_WERROR="$werror" -DEMBERLINE_SANITIZE="$sanitize" > /dev/null
jobs=${EMBERLINE_JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"
command -v xvfb-run > /dev/null ||
  echo "test.sh: xvfb-run is missing (scripts/install-deps installs it): the window tests that need it are skipped, named at the end"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
