#!/usr/bin/env bash
# Starts the real program in a window, sends it real keys and closes it; then gives it bad input.
# Usage: xvfb-run window_test.sh PROGRAM
set -uo pipefail
program=$1
assets=$(cd "$(dirname "$0")/../assets" && pwd)
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
save=$work/data/Velloran/AllGameData.meta
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
cd /

fail() {
  echo "FAILED: $1"
  cat "$work/output"
  exit 1
}

# refused WORDS COMMAND...: the command must end with an error status and one line that holds the words.
refused() {
  local words=$1
  shift
  timeout 60 "$@" >"$work/output" 2>&1
  local status=$?
  [ $status = 1 ] || [ $status = 2 ] || fail "'$*' ended with status $status"
  [ "$(grep -c '^velloran: ' "$work/output")" = 1 ] && grep -q "$words" "$work/output" || fail "'$*' did not say '$words'"
}

"$program" --data-dir "$work/data" --size 640x360 --seed 1 >"$work/output" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Velloran$') || fail "no window opened"

# Space saves, so the file shows that a key went all the way from the display to the rules.
for _ in $(seq 120); do
  xdotool windowfocus "$window" key w space 2>/dev/null
  sleep 0.5
  [ ! -e "$save" ] && kill -0 "$game" 2>/dev/null || break
done
[ -e "$save" ] || fail "Space did not save"

mv "$work/output" "$work/first"
refused "already running" "$program" --data-dir "$work/data"
mv "$work/first" "$work/output"

# A stop signal ends the game, saved, within a second.
kill -TERM "$game"
for _ in $(seq 20); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.05
done
! kill -0 "$game" 2>/dev/null || fail "the game still ran a second after SIGTERM"
wait "$game" || fail "closing gave status $?"
game=
! grep -q '^failure:' "$work/output" || fail "the game reported a failure"

# A hang-up saves on the way out like a close: the save's time moves on.
before=$(stat -c %.9Y "$save")
"$program" --data-dir "$work/data" --size 640x360 --seed 1 >"$work/output" 2>&1 &
game=$!
timeout 60 xdotool search --sync --name '^Velloran$' >/dev/null || fail "no window opened again"
sleep 15
kill -HUP "$game"
wait "$game" || fail "a hang-up gave status $?"
game=
[ "$(stat -c %.9Y "$save")" != "$before" ] || fail "a hang-up did not save"

refused "see --help" "$program" --no-such-flag
refused "name is empty" "$program" --data-dir ""
refused "WIDTHxHEIGHT" "$program" --size big
refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --data-dir "$work/data"
refused "/dev/null/data" "$program" --data-dir /dev/null/data
refused "bad asset" env VELLORAN_ASSETS="$work/nothing" "$program" --data-dir "$work/data"
cp -r "$assets" "$work/assets" && rm "$work/assets/DataLoad/Furniture.json"
refused "Furniture.json" env VELLORAN_ASSETS="$work/assets" "$program" --data-dir "$work/data"
