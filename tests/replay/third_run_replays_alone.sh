#!/bin/sh
# A session of three runs, each begun at a load of the gameplay scene, is recorded; the replay kept at the
# third run's end holds that run alone, from the start state its load found: a fresh game plays it to the
# same end, and it is about the size of a replay of that run played on its own.
#   third_run_replays_alone.sh GAME ASSETS FOLDER
set -u
game=$1 assets=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder"

# A run as a player gives it: RUN once the start menu has opened, a jump after $1 seconds and another
# shortly after, then nothing until the game-over menu.
run() {
  printf 'load Gameplay\nframes 1\nkey Return\nframes 2\nseconds %s\nkey Space\nseconds 0.3\nkey Space\nseconds 12\n' "$1"
}
{ run 1.5; run 2.5; run 1.9; } >"$folder/session.scn"
run 1.9 >"$folder/alone.scn"
"$game" --headless --seed 3 --assets "$assets" --settings "$folder/session.json" --record "$folder/third.scn" \
  --script "$folder/session.scn" >/dev/null 2>&1
"$game" --headless --seed 3 --assets "$assets" --settings "$folder/alone.json" --record "$folder/alone_run.scn" \
  --script "$folder/alone.scn" >/dev/null 2>&1
[ -s "$folder/third.scn" ] && [ -s "$folder/alone_run.scn" ] || { echo "no replay was written"; exit 1; }

# The earlier runs' best score is in the start state, and nothing of their frames is.
grep -q '^setting set "ScoreBest" [1-9]' "$folder/third.scn" || { echo "the start state lacks the best so far"; exit 1; }
[ "$(grep -c '^watch from here$' "$folder/third.scn")" -eq 1 ] && [ "$(grep -c '^key Space$' "$folder/third.scn")" -eq 2 ] ||
  { echo "not one run in the replay"; exit 1; }

out=$("$game" --headless --assets "$assets" --settings "$folder/replayed.json" --script "$folder/third.scn" 2>&1)
code=$?
echo "$out" | tail -n 8
[ $code -eq 0 ] && echo "$out" | grep -q '^6 passed, 0 failed$' || { echo "the third run did not end as recorded"; exit 1; }

third=$(wc -c <"$folder/third.scn") alone=$(wc -c <"$folder/alone_run.scn")
echo "the third run's replay: $third bytes; the same run played alone: $alone bytes"
# The start states differ by the best score so far and the clock's larger numbers, a line or two.
[ "$third" -le $((alone + 256)) ] || { echo "the replay holds more than its run"; exit 1; }
