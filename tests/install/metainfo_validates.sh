#!/bin/sh
# The software centre's metadata passes appstreamcli with no warning (network checks off) and, with
# `strict`, appstream-util's strict check too. That tool (0.8 in Debian 12) predates <supports>, the
# controls the game takes, and calls it an unknown tag: the file without that block must pass it
# strictly, and the whole file may fail on nothing else.
set -u
metainfo=$1
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
echo "$out"
echo "$out" | grep -qE '^(E|W):' && { echo "FAIL: appstreamcli warns"; exit 1; }
[ "${2:-}" = strict ] || exit 0

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sed '/<supports>/,/<\/supports>/d' "$metainfo" > "$scratch/$(basename "$metainfo")"
appstream-util validate-strict --nonet "$scratch/$(basename "$metainfo")" || { echo "FAIL: appstream-util"; exit 1; }
problems=$(appstream-util validate-strict --nonet "$metainfo" 2>&1 | grep '^•' | grep -v 'unknown tag')
[ -z "$problems" ] || { echo "FAIL: appstream-util: $problems"; exit 1; }
