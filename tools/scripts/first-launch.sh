#!/usr/bin/env bash
# The real program on a virtual X display, driven with real mouse events from a first launch through
# "I Agree", the first lesson's popup and one shot. It fails unless the save records the level's start
# and then a finished move. Usage: first-launch.sh [path/to/quillmoor]
set -euo pipefail
game_bin="${1:-build/release/bin/quillmoor}"
display=":${QUILL_TEST_DISPLAY:-97}"
data="$(mktemp -d)"
game=""
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$data/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$game_bin" --data-dir "$data/save" --window 540x960 >"$data/game.log" 2>&1 &
game=$!
window="$(timeout 30 xdotool search --sync --name '^Quillmoor$' | head -n 1)"

# How many analytics events of that name the save holds (none while the file does not exist yet).
events() {
  python3 - "$data/save/backend.sqlite" "$1" <<'PY'
import sqlite3, sys
try:
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    print(db.execute("SELECT COUNT(*) FROM analytics_events WHERE name = ?", (sys.argv[2],)).fetchone()[0])
except sqlite3.Error:
    print(0)
PY
}
# Waits up to $2 seconds for the first event named $1.
wait_for() {
  for _ in $(seq $(($2 * 4))); do
    [ "$(events "$1")" -gt 0 ] && return 0
    sleep 0.25
  done
  echo "first launch: no $1 within $2 s" >&2
  tail -n 20 "$data/game.log" >&2
  return 1
}
# Points of the 540 x 960 window, from its top-left corner.
at() { xdotool mousemove --window "$window" "$1" "$2"; }

sleep 4 # the loading screen, then the consent popup opens
at 270 695 && xdotool click 1 # "I Agree"
wait_for LevelStartedAnalyticsEvent 60
sleep 3 # level 1 holds still, then the first lesson's popup opens
at 487 250 && xdotool click 1 # its close button
sleep 1.5
at 270 520 && xdotool mousedown 1
for y in 500 480 460 440 420; do at 262 "$y"; sleep 0.05; done
xdotool mouseup 1
wait_for UserMoveFinishedAnalyticsEvent 30
echo "first launch: consent, lesson and one shot made with the mouse, recorded in the save"
