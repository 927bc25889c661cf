#!/bin/sh
# A run played in a real window (under a virtual display) with real frame deltas is kept as a replay
# that the headless game plays to the very same end. The run: RUN pressed with Return, then no input, so
# the player falls into the first gap; the replay is written when the game-over menu opens.
#   window_run_replays.sh GAME ASSETS FOLDER   (inside xvfb-run)
set -u
game=$1 assets=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder"
replay=$folder/replays/last.scn

"$game" --scene Gameplay --assets "$assets" --settings "$folder/save.json" --seed 11 >"$folder/window.txt" 2>&1 &
window=$!
xdotool search --sync --name Emberline windowfocus --sync >/dev/null 2>&1
sleep 1  # the start menu takes its keys from its second frame on
xdotool key Return
waited=0
while [ ! -s "$replay" ] && [ $waited -lt 60 ] && kill -0 $window 2>/dev/null; do
  sleep 1
  waited=$((waited + 1))
done
kill $window 2>/dev/null
wait $window
cat "$folder/window.txt"
if [ ! -s "$replay" ]; then
  echo "no replay was written to $replay"
  exit 1
fi
grep -q '^watch from here$' "$replay" || { echo "the replay does not mark the run's start"; exit 1; }

out=$("$game" --headless --assets "$assets" --settings "$folder/replayed.json" --script "$replay" 2>&1)
code=$?
echo "$out"
[ $code -eq 0 ] && echo "$out" | grep -q '^6 passed, 0 failed$' && echo "$out" | grep -q 'playerState == Dead'
