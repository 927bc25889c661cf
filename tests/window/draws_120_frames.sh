#!/bin/sh
# The game in a real window starts, draws 120 frames, writes its last frame as asked, quits cleanly and
# logs no error.
#   draws_120_frames.sh XVFB_RUN GAME ASSETS SAVE PICTURE
set -u
xvfb=$1 game=$2 assets=$3 save=$4 picture=$5
mkdir -p "$(dirname "$save")" "$(dirname "$picture")"
rm -f "$picture"
out=$("$xvfb" -a -s '-screen 0 1280x800x24' "$game" --frames 120 --scene Gameplay --assets "$assets" \
  --settings "$save" --screenshot "$picture" 2>&1)
code=$?
echo "$out"
[ $code -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "$out" | grep -q '^window: 120 frames drawn' || { echo "no tally of 120 frames"; exit 1; }
[ -s "$picture" ] || { echo "no picture written"; exit 1; }
if echo "$out" | grep -q '^\[\(error\|exception\|assert\)\]'; then echo "an error was logged"; exit 1; fi
