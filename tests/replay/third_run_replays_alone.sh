#!/bin/sh
# A session of three runs is recorded twice: each run begun at a load of the gameplay scene, and each
# later run begun with AGAIN on the game-over menu, as a player restarts. Either way the replay kept at
# the third run's end holds that run alone, from the start state its load found: a fresh game plays it to
# the same end, and it is about the size of a replay of that run played on its own.
#   third_run_replays_alone.sh GAME ASSETS FOLDER
set -u
game=$1 assets=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder"

# A run as a player gives it once the start menu has opened: RUN, a jump after $1 seconds and another
# shortly after, then nothing until the game-over menu.
play() {
  printf 'key Return\nframes 2\nseconds %s\nkey Space\nseconds 0.3\nkey Space\nseconds 12\n' "$1"
}
# Begun at a load of the scene, or with AGAIN (the frame after the tap's clicks and loads the scene).
loaded() { printf 'load Gameplay\nframes 1\n'; play "$1"; }
again() { printf 'tap Canvas/GameOverMenu/Restart\nframes 3\n'; play "$1"; }

loaded 1.9 >"$folder/alone.scn"
"$game" --headless --seed 3 --assets "$assets" --settings "$folder/alone.json" --record "$folder/alone_run.scn" \
  --script "$folder/alone.scn" >/dev/null 2>&1
[ -s "$folder/alone_run.scn" ] || { echo "no replay was written of the run alone"; exit 1; }
alone=$(wc -c <"$folder/alone_run.scn")

# third_run KIND: records the session whose later runs begin as KIND says and checks its last replay.
third_run() {
  kind=$1
  { loaded 1.5; "$kind" 2.5; "$kind" 1.9; } >"$folder/$kind.scn"
  "$game" --headless --seed 3 --assets "$assets" --settings "$folder/$kind.json" --record "$folder/$kind-third.scn" \
    --script "$folder/$kind.scn" >/dev/null 2>&1
  third="$folder/$kind-third.scn"
  [ -s "$third" ] || { echo "$kind: no replay was written"; exit 1; }
  # The earlier runs' best score is in the start state, and nothing of their frames is.
  grep -q '^setting set "ScoreBest" [1-9]' "$third" || { echo "$kind: the start state lacks the best so far"; exit 1; }
  [ "$(grep -c '^watch from here$' "$third")" -eq 1 ] && [ "$(grep -c '^key Space$' "$third")" -eq 2 ] ||
    { echo "$kind: not one run in the replay"; exit 1; }

  out=$("$game" --headless --assets "$assets" --settings "$folder/$kind-replayed.json" --script "$third" 2>&1)
  code=$?
  echo "$out" | tail -n 8
  [ $code -eq 0 ] && echo "$out" | grep -q '^6 passed, 0 failed$' || { echo "$kind: the third run did not end as recorded"; exit 1; }

  size=$(wc -c <"$third")
  echo "$kind: the third run's replay: $size bytes; the same run played alone: $alone bytes"
  # The start states differ by the best score so far, the clock's larger numbers and the entry, a line or two.
  [ "$size" -le $((alone + 256)) ] || { echo "$kind: the replay holds more than its run"; exit 1; }
}
third_run loaded
third_run again
