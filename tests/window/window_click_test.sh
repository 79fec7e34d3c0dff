#!/usr/bin/env bash
# Starts the probe under Xvfb, clicks into its picture box with xdotool and checks the report.
set -u
probe=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" > "$2" &
  pid=$!
  for _ in $(seq 100); do grep -q ready "$2" && break; sleep 0.1; done
  win=""
  for _ in $(seq 50); do
    win=$(xdotool search --name "Rysenka probe" | head -n 1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window"; kill $pid; exit 1; }
  sleep 0.5
  xdotool mousemove --window "$win" 150 130 click 1
  wait $pid
' _ "$probe" "$out"
cat "$out"
grep -q "^down 1 50 30$" "$out" && grep -q "^click$" "$out"
