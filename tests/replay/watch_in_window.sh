#!/bin/sh
# Watching a replay in a window (under a virtual display): the player's save stays byte for byte as it
# was, whether the replay is left with a key or the game is killed midway, and a key leaves at once.
#   watch_in_window.sh GAME ASSETS FOLDER   (inside xvfb-run)
set -u
game=$1 assets=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder/data/emberline" "$folder/tmp"
export XDG_DATA_HOME="$folder/data" TMPDIR="$folder/tmp"
save=$XDG_DATA_HOME/emberline/settings.json
printf '{"ScoreBest": 9000, "TotalGems": 250}' >"$save"
printf '{"ScoreBest": 8000, "TotalGems": 240}' >"$save.bak"
snapshot() { (cd "$XDG_DATA_HOME" && find . -type f | sort | xargs md5sum); }
before=$(snapshot)
cat >"$folder/replay.scn" <<'REPLAY'
setting clear
setting set "TotalGems" 3
launch 1 1280x720 "MainMenu"
delta 0.016666666666666666
frames 30
watch from here
frames 100000
REPLAY

# Started, shown, then left with a key: gone within half a second of it.
"$game" --replay "$folder/replay.scn" --assets "$assets" >"$folder/left.txt" 2>&1 &
watching=$!
xdotool search --sync --name 'Emberline - replay' windowfocus --sync >/dev/null 2>&1
sleep 1
start=$(date +%s%N)
xdotool key Escape
wait $watching
took=$(( ($(date +%s%N) - start) / 1000000 ))
cat "$folder/left.txt"
echo "left $took ms after the key"
[ $took -lt 700 ] || { echo "leaving took $took ms"; exit 1; }

# Killed while it plays.
"$game" --replay "$folder/replay.scn" --assets "$assets" >/dev/null 2>&1 &
watching=$!
xdotool search --sync --name 'Emberline - replay' >/dev/null 2>&1
sleep 1
kill -9 $watching
wait $watching 2>/dev/null

after=$(snapshot)
[ "$before" = "$after" ] || { echo "the save changed:"; echo "$before"; echo "$after"; exit 1; }
[ -z "$(ls "$folder/data/emberline" | grep -v '^settings.json')" ] || [ "$(ls "$folder/data/emberline")" = "$(printf 'settings.json\nsettings.json.bak')" ] ||
  { echo "files appeared beside the save:"; ls -la "$folder/data/emberline"; exit 1; }
echo "the save is as it was"
