#!/usr/bin/env bash
# Runs the driver README.md shows ("Driving the game from another program") against GAME: it must play
# the whole minute without dying, so the example cannot rot.
#   readme_driver.sh README GAME SAVE
set -euo pipefail
readme=$1 game=$2 save=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -n '/^```python$/,/^```$/{/^```/d;p}' "$readme" |
  sed -e "s#\"build/release/emberline\"#\"$game\"#" -e "s#\"/tmp/bot.json\"#\"$save\"#" > "$work/driver.py"
grep -q "\"$game\"" "$work/driver.py" || { echo "no driver calling build/release/emberline in $readme"; exit 1; }
rm -f "$save" "$save.bak"
out=$(python3 "$work/driver.py")
echo "$out"
echo "$out" | grep -q '^frame 3599: \(Running\|Areal\),' && echo "$out" | grep -qx '0 passed, 0 failed'
