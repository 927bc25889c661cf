#!/usr/bin/env bash
# An installed game runs without its checkout. The sources are copied to a scratch folder and packaged
# there (scripts/package, which builds with dpkg-buildpackage and checks with lintian); that build tree
# is installed with `cmake --install` into a prefix, and the .deb and its -dbgsym unpacked with
# `dpkg -x` into a root. No file of the package, debug symbols included, names the folder it was built
# in. The copy is then removed, and each installed program plays every scene headless for a few frames
# from another folder, logging no error, exception or assert; --version names the project's version.
set -euo pipefail
cd "$(dirname "$0")/../.."
checkout=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/src"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  xargs -0 cp --parents -t "$scratch/src"
package=$(cd "$scratch/src" && scripts/package | tail -n 1)
cmake --install "$(ls -d "$scratch"/src/build/package/emberline-*/obj-*)" --prefix "$scratch/prefix" > /dev/null
for deb in "$(dirname "$package")"/emberline*.deb; do dpkg -x "$deb" "$scratch/root"; done
echo "installed-copy: $(basename "$package"), depends: $(dpkg-deb --field "$package" Depends)"

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
built_in=$(grep -rlaF "$scratch/src" "$scratch/root" || true)
[ -z "$built_in" ] || fail "the package names the folder it was built in: $built_in"
rm -rf "$scratch/src"

version=$(sed -n 's/^project(emberline VERSION \([0-9.]*\).*/\1/p' "$checkout/CMakeLists.txt")
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
for tree in "$scratch/prefix" "$scratch/root/usr"; do
  game=$tree/games/emberline
  [ "$("$game" --version)" = "emberline $version" ] || fail "$game --version: $("$game" --version)"
  files=(share/applications/org.emberline.Emberline.desktop share/metainfo/org.emberline.Emberline.metainfo.xml
         share/icons/hicolor/32x32/apps/org.emberline.Emberline.png share/icons/hicolor/scalable/apps/org.emberline.Emberline.svg
         share/emberline/privacy.html)
  if [ "$tree" = "$scratch/prefix" ]; then
    files+=(share/man/man6/emberline.6 share/doc/emberline/LICENSE)
  else
    files+=(share/man/man6/emberline.6.gz share/doc/emberline/copyright share/doc/emberline/changelog.gz)
  fi
  for file in "${files[@]}"; do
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
