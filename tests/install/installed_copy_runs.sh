#!/usr/bin/env bash
# An installed game runs without its checkout. The sources are copied to a scratch folder and packaged
# there (scripts/package); that build is installed with `cmake --install` into a prefix, and its .deb
# unpacked with `dpkg -x` into a root. The copy's assets are then removed, so the folder compiled into
# the program is gone, and each installed program plays every scene headless for a few frames from
# another folder, logging no error, exception or assert; --version names the project's version.
set -euo pipefail
cd "$(dirname "$0")/../.."
checkout=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/src"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$scratch/src"
package=$(cd "$scratch/src" && scripts/package | tail -n 1)
cmake --install "$scratch/src/build/package" --prefix "$scratch/prefix" > /dev/null
dpkg -x "$package" "$scratch/root"
rm -rf "$scratch/src/assets"
echo "installed-copy: $(basename "$package"), depends: $(dpkg-deb --field "$package" Depends)"

version=$(sed -n 's/^project(emberline VERSION \([0-9.]*\).*/\1/p' "$checkout/CMakeLists.txt")
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
for tree in "$scratch/prefix" "$scratch/root/usr"; do
  game=$tree/bin/emberline
  [ "$("$game" --version)" = "emberline $version" ] || fail "$game --version: $("$game" --version)"
  for file in share/applications/org.emberline.Emberline.desktop share/metainfo/org.emberline.Emberline.metainfo.xml \
              share/icons/hicolor/32x32/apps/org.emberline.Emberline.png share/icons/hicolor/scalable/apps/org.emberline.Emberline.svg \
              share/man/man6/emberline.6 share/doc/emberline/LICENSE; do
    [ -s "$tree/$file" ] || fail "$tree/$file is missing"
  done
  for scene in "$tree"/share/emberline/scenes/*.json; do
    name=$(basename "$scene" .json)
    out=$(env -u EMBERLINE_DATA "$game" --headless --scene "$name" --frames 90 --settings "$scratch/settings.json" 2>&1) ||
      fail "$game --scene $name exited with $?"
    echo "$out" | grep -q "^log lines: 0 error, 0 exception, 0 assert," || fail "$game --scene $name: $out"
    echo "$out" | grep -q "scene at the end: $name" || fail "$game --scene $name did not stay in $name: $out"
  done
  echo "installed-copy: $game played $(ls "$tree"/share/emberline/scenes/ | wc -l) scenes from $PWD"
done
[ "$failed" -eq 0 ] && echo "installed-copy: ok"
exit "$failed"
