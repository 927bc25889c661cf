#!/bin/sh
# The autopilot plays a run headless, recorded; the replay, which has only the recorded input, ends the
# very same way.
#   autopilot_replays.sh GAME ASSETS FOLDER
set -u
game=$1 assets=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder"
replay=$folder/run.scn
"$game" --headless --autopilot 0.2,0.1 --seed 4 --assets "$assets" --settings "$folder/played.json" \
  --record "$replay" >"$folder/played.txt" 2>&1
cat "$folder/played.txt"
grep -q '^the game asked to quit$' "$folder/played.txt" || { echo "the autopilot did not finish its run"; exit 1; }
[ -s "$replay" ] || { echo "no replay was written to $replay"; exit 1; }
out=$("$game" --headless --assets "$assets" --settings "$folder/replayed.json" --script "$replay" 2>&1)
code=$?
echo "$out" | tail -n 8
[ $code -eq 0 ] && echo "$out" | grep -q '^6 passed, 0 failed$'
