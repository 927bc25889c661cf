#!/usr/bin/env bash
# The game in a browser: installs what is missing, builds the web version into build/web/ and serves it
# on this machine.
#   ./web.sh            build, then serve at http://127.0.0.1:8080/ (PORT=N for another port)
#   ./web.sh build      only build
#   ./web.sh test       build, run every scenario script under node, load the page in headless
#                       Chromium, play a session there and play it as a phone (the checks CI runs)
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-serve}
case "$mode" in serve | build | test) ;; *) echo "usage: ./web.sh [build|test]" >&2; exit 2 ;; esac

say() { echo "web.sh: $*"; }
jobs=${EMBERLINE_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs  # the toolchain's own scripts need Debian's acorn

say "preparing the toolchain and the libraries (built once from Debian's sources into build/web-deps)"
prefix=$(scripts/web-deps build/web-deps)
say "building the game for the web"
emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DEMBERLINE_PAGE_DIR="$PWD/build/web" > /dev/null
cmake --build build/web-build -j "$jobs"

# Beside the game: the installable page's manifest and icon, and the offline cache's worker, which names
# the build it keeps (a new build fills a cache of its own).
cp web/manifest.webmanifest web/icon.svg build/web/
cp -r web/icons build/web/
version=$(cat build/web/index.{html,js,wasm,data} | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" web/service-worker.js > build/web/service-worker.js
# Each file also precompressed, for a server that sends those (web/serve.mjs does; README.md says how
# others do).
for file in build/web/*; do
  case "$file" in *.br | *.gz | build/web/icons) continue ;; esac  # PNGs are compressed already
  gzip -9 -n -k -f "$file"
  brotli -q 11 -k -f "$file"
done
say "built build/web/ (index.html, index.js, index.wasm, index.data, the worker, manifest and icon, each" \
    "also as .br and .gz): any static web server can serve it"

case "$mode" in
  serve) exec node web/serve.mjs build/web "${PORT:-8080}" ;;
  build) exit 0 ;;
esac

say "running the scenario scripts under node"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
failed=0
for script in tests/scenarios/*.scn; do
  name=$(basename "$script" .scn)
  if ! result=$(node build/web-build/emberline.js --headless --assets assets --settings "$saves/$name.json" \
                  --script "$script" 2>&1); then
    echo "$result" | grep -E ':[0-9]+: FAIL ' || true
    say "FAILED $name: $(echo "$result" | tail -n 1)"
    failed=1
  fi
done
[ $failed -eq 0 ] || exit 1
say "every scenario passed under node"

say "loading the page in headless Chromium"
# A node from elsewhere brings its own npm, which Debian's npm package would conflict with.
browser_packages=(chromium)
command -v npm > /dev/null || browser_packages+=(npm)
scripts/install-deps "${browser_packages[@]}"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/smoke.mjs build/web 240 build/web-smoke.png
say "playing a session in headless Chromium with the keyboard, then reloading"
node tests/web/session.mjs build/web build
say "playing as a phone: closed tabs, a killed browser, two tabs, leaving and Back, every screen on phone" \
    "shapes, sound, rotations, the download's size, icons, offline"
node tests/web/phone.mjs build/web build
