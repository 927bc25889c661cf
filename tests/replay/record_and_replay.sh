#!/bin/sh
# A headless run recorded with --record plays again to the very same end, and the same replay with one
# line damaged fails, naming the line.
#   record_and_replay.sh GAME ASSETS FOLDER
set -u
game=$1 assets=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder"
replay=$folder/run.scn

# Input only, as a player gives it: RUN (once the start menu has opened), two jumps, then nothing until
# the game-over menu.
cat >"$folder/play.scn" <<'PLAY'
frames 1
key Return
frames 2
seconds 1.5
key Space
seconds 0.3
key Space
seconds 12
PLAY
"$game" --headless --scene Gameplay --seed 3 --assets "$assets" --settings "$folder/played.json" \
  --record "$replay" --script "$folder/play.scn" >/dev/null 2>&1
[ -s "$replay" ] || { echo "no replay was written to $replay"; exit 1; }

out=$("$game" --headless --assets "$assets" --settings "$folder/replayed.json" --script "$replay" 2>&1)
code=$?
echo "$out"
[ $code -eq 0 ] && echo "$out" | grep -q '^6 passed, 0 failed$' || { echo "the replay did not end as recorded"; exit 1; }

# One line of the run damaged: it fails as FILE:LINE:, and the run no longer ends as recorded.
line=$(grep -n '^frames ' "$replay" | tail -n 1 | cut -d: -f1)
sed "${line}s/^frames .*/frames many/" "$replay" >"$folder/damaged.scn"
out=$("$game" --headless --assets "$assets" --settings "$folder/damaged.json" --script "$folder/damaged.scn" 2>&1)
code=$?
echo "$out"
[ $code -ne 0 ] && echo "$out" | grep -q "^$folder/damaged.scn:$line: FAIL frames many: " &&
  echo "$out" | grep -q ': FAIL expect /GameController '

