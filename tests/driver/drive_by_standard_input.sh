#!/usr/bin/env bash
# Plays the game frame by frame through `--script -`, as a bot would: each reply is read before the next
# line is sent, so a game that held its replies back would stall here (every read gives up after 20 s).
# It waits for the run to start, presses jump, sees the press act in the next frame, then ends its input,
# which ends the run with the summary and the exit code of a script file.
#   drive_by_standard_input.sh GAME ASSETS SAVE
set -uo pipefail
game=$1 assets=$2 save=$3
mkdir -p "$(dirname "$save")" && rm -f "$save" "$save.bak"
pipes=$(mktemp -d)
trap 'rm -rf "$pipes"' EXIT
mkfifo "$pipes/to_game" "$pipes/from_game"
"$game" --headless --assets "$assets" --settings "$save" --script - <"$pipes/to_game" >"$pipes/from_game" 2>/dev/null &
game_pid=$!
exec {to_game}>"$pipes/to_game" {from_game}<"$pipes/from_game"

fail() { echo "driver: $*"; exit 1; }
send() { printf '%s\n' "$1" >&"$to_game"; }
reply() { IFS= read -r -t 20 line <&"$from_game" || fail "no reply to: $1"; echo "$line"; }
# The value of "get SELECTOR PROPERTY", from its reply "SELECTOR PROPERTY = VALUE".
value() { send "get $1"; local answer; answer=$(reply "get $1") || exit 1; echo "${answer##* = }"; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

send "load Gameplay"
send "call GameController GameController.PlayerStart"
frames=0
until [ "$(value 'GameController GameController.playerState')" = Running ]; do
  send "frames 1"
  frames=$((frames + 1))
  [ $frames -lt 120 ] || fail "the run did not start in 120 frames"
done
resting=$(value 'Player RigidBody.velocity.y')
above 1 "$resting" || fail "the player is not on the ground: velocity.y is $resting"
send "key Space"
send "frames 1"
vy=$(value 'Player RigidBody.velocity.y')
above "$vy" 10 || fail "the jump did not act: velocity.y is $vy"
send "expect GameController GameController.playerState == Areal"
[ "$(reply expect)" = "ok expect GameController GameController.playerState == Areal" ] || fail "the jump is not seen"

exec {to_game}>&-
summary=$(reply "the end of input") || exit 1
[ "$summary" = "1 passed, 0 failed" ] || fail "summary: $summary"
wait "$game_pid"
code=$?
[ $code -eq 0 ] || fail "exit code $code"
echo "driver: started after $frames frames, jumped at velocity.y $vy, and the run ended with: $summary"
