#!/bin/sh
# The attract mode plays one run for show and leaves no trace: the stored settings are byte for byte
# what they were (the player's progress comes back as it was, and the quit that ends the run saves it
# unchanged), the player's host hears nothing of what the show said, no replay is kept, and the
# player's saves work again afterwards.
#   attract_leaves_no_trace.sh GAME ASSETS FOLDER SEED END SECONDS
# SEED's show ends with END (won or died); SECONDS after the show began the main menu is back.
set -u
game=$1 assets=$2 folder=$3 seed=$4 end=$5 seconds=$6
rm -rf "$folder" && mkdir -p "$folder"
save=$folder/settings.json
run() {
  "$game" --headless --assets "$assets" --settings "$save" --seed "$seed" --trace "$@" --script - 2>&1
}
fail() {
  echo "$1"
  exit 1
}
# The player's save, as the game writes it.
printf '{"TotalGems": 7, "ScoreBest": 42, "ShieldHits": 2, "SoundEnabled": 0}\n' >"$save"
run >/dev/null <<SCRIPT
load MainMenu
frames 1
SCRIPT
cp "$save" "$folder/before.json"

show() {
  cat <<SCRIPT
load MainMenu
seconds 30.1
expect scene == Gameplay
expect GlobalVariables GlobalVariables.totalGems == 7
call GMS GMS.SendAnalyticEvent "shown" "1"
seconds $seconds
expect scene == MainMenu
expect log info "end=$end"
expect GlobalVariables GlobalVariables.totalGems == 7
expect GlobalVariables GlobalVariables.bestScore == 42
SCRIPT
}
out=$(show | run --record "$folder/replay.scn")
echo "$out" | grep -v '^trace: ' | tail -n 12
echo "$out" | grep -q '^0 failed\|, 0 failed$' || fail "the show did not go as expected"
echo "$out" | grep -q '^trace: host' && fail "the player's host heard the show"
cmp "$save" "$folder/before.json" || fail "the show changed the stored settings"
[ -e "$folder/replay.scn" ] && fail "the show's run was kept as a replay"

# After a show the player's progress saves again.
out=$({ show; printf 'set GlobalVariables GlobalVariables.totalGems 9\ncall GlobalVariables GlobalVariables.Save\n'; } | run)
echo "$out" | grep -q ', 0 failed$' || fail "the second show did not go as expected"
grep -q '"TotalGems": 9' "$save" || fail "a save after the show did not reach the stored settings"
