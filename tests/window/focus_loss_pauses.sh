#!/bin/sh
# Under a virtual display (run by xvfb-run): the window is titled "Emberline"; a run started with Return
# is paused when another window takes the focus, and coming back finds the pause menu with RESUME
# focused, so Down then Return presses MAIN MENU and the main menu's scene loads.
#   focus_loss_pauses.sh GAME ASSETS SAVE
game=$1 assets=$2 save=$3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rm -f "$save" "$save.bak"

"$game" --scene Gameplay --trace --assets "$assets" --settings "$save" >"$out" 2>&1 &
pid=$!
fail() {
  echo "FAIL: $1"
  kill "$pid" 2>/dev/null
  cat "$out"
  exit 1
}

window=$(timeout 30 xdotool search --sync --name '^Emberline$' | head -n 1)
[ -n "$window" ] || fail "no window titled \"Emberline\""
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
settle() { sleep 1.5; }

xdotool windowfocus --sync "$window" && settle
xdotool key Return && settle
xdotool windowfocus --sync "$root" && settle
xdotool windowfocus --sync "$window" && settle
xdotool key Down && sleep 0.5
xdotool key Return && settle
kill -TERM "$pid"
wait "$pid"
code=$?
cat "$out"
[ "$code" -eq 0 ] || fail "the game exited with $code"
grep -q '^trace: load scene MainMenu' "$out" || fail "the pause menu did not take Down and Return"
! grep -q '^\[\(error\|exception\|assert\)\]' "$out" || fail "errors were logged"
echo "ok"
