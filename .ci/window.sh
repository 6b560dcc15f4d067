#!/usr/bin/env bash
# Starts the real game on the current display, clicks into it, and asks it to quit. It must leave cleanly, without errors.
# Then kills a game that is asking the store's question: its dialog must go with it, and the next start must run.
set -euo pipefail
scratch=$(mktemp -d)
game=
dialog=
trap 'kill -9 $game $dialog 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT

start() {
  build/cogkeep --data "$scratch/data" "$@" >"$scratch/log" 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Cogkeep$' | head -n 1)
  sleep 3
}

# Clicks at a point of the game's 720x1280 screen, wherever the window stands and however large it is.
tap() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + $1 * WIDTH / 720)) $((Y + $2 * HEIGHT / 1280)) click 1
  sleep 1.5
}

quit() {
  kill -TERM "$game"
  timeout 30 tail --pid="$game" -f /dev/null
  wait "$game"
  if grep -q '^error:' "$scratch/log"; then exit 1; fi
}

start
xdotool mousemove --window "$window" 200 300 click 1
sleep 1
quit
echo "The window opened and closed."

start --set IsGuidance=false
tap 360 1240  # Closes the day's first pop-up.
tap 64 294    # The lobby's VIP button.
tap 572 504   # The VIP card's price.
if ! dialog=$(timeout 20 bash -c "until pgrep -P $game; do sleep 0.5; done"); then
  echo "The store's dialog did not come up." >&2
  exit 1
fi
kill -9 "$game"
{ wait "$game"; } 2>/dev/null || true
# A process that has ended may linger unreaped for a moment: it holds nothing then.
if ! timeout 5 bash -c "while [[ \$(ps -o stat= -p $dialog) == [^Z]* ]]; do sleep 0.2; done"; then
  echo "The store's dialog outlived the game that asked." >&2
  exit 1
fi
start
quit
echo "The store's dialog went with a killed game, and the next start ran."
