#!/bin/sh
# The autopilot's run started from the intro, through the main menu, is the very run it plays when the
# game scene is loaded directly: the seconds spent before the run change nothing of it. The seed's run
# with ASSIST on is won, and the ending plays on to the main menu.
#   from_the_intro_as_loaded_directly.sh GAME ASSETS FOLDER
set -u
game=$1 assets=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder"
play() {
  name=$1
  shift
  "$game" --headless --autopilot --assist --seed 1 --assets "$assets" --settings "$folder/$name.json" "$@" >"$folder/$name.txt" 2>&1
}
play intro
play direct --scene Gameplay
cat "$folder/intro.txt" "$folder/direct.txt"
from_intro=$(grep 'autopilot:' "$folder/intro.txt")
direct=$(grep 'autopilot:' "$folder/direct.txt")
[ -n "$from_intro" ] && [ "$from_intro" = "$direct" ] || { echo "the runs differ"; exit 1; }
echo "$from_intro" | grep -q 'end=won' || { echo "the run was not won"; exit 1; }
grep -q 'scene at the end: MainMenu' "$folder/intro.txt" || { echo "the ending did not bring back the main menu"; exit 1; }
