#!/bin/sh
# Under a virtual display of 1280x720 (run by xvfb-run): the window is titled "Emberline", carries the
# game's icon and its minimum size, and fits the screen with room for a title bar; a run started with
# Return is paused when another window takes the focus, and coming back finds the pause menu with RESUME
# focused, so Down then Return presses MAIN MENU and the main menu's scene loads. SIGTERM ends it as a
# quit does.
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

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Emberline$' | head -n 1)
[ -n "$window" ] || fail "no window titled \"Emberline\""
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
place=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
echo "window at x y width height: $place"
echo "$place" | awk '{ exit !($1 >= 0 && $2 >= 30 && $1 + $3 <= 1280 && $2 + $4 <= 720) }' ||
  fail "the window does not fit the 1280x720 screen with room for a title bar"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 320 by 180' || fail "no minimum size of 320x180"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "no 64x64 icon"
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
# A signal to stop is a quit: the quit save runs, and the exit code is 128 + 15.
[ "$code" -eq 143 ] || fail "the game exited with $code, not 143"
[ -f "$save" ] || fail "the quit save did not run"
grep -q '^trace: load scene MainMenu' "$out" || fail "the pause menu did not take Down and Return"
! grep -q '^\[\(error\|exception\|assert\)\]' "$out" || fail "errors were logged"
echo "ok"
