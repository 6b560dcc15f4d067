#!/usr/bin/env bash
# Starts the real game on the current display, clicks into it, and asks it to quit. It must leave cleanly, without errors.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill -9 "$game" 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT

build/cogkeep --data "$scratch/data" >"$scratch/log" 2>&1 &
game=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name Cogkeep | head -n 1)
sleep 3
xdotool mousemove --window "$window" 200 300 click 1
sleep 1

kill -TERM "$game"
timeout 30 tail --pid="$game" -f /dev/null
wait "$game"
if grep -q '^error:' "$scratch/log"; then exit 1; fi
echo "The window opened and closed."
