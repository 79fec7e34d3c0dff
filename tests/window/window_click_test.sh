#!/usr/bin/env bash
# Starts the probe under Xvfb and clicks into its picture box with xdotool: in a 640 x 480 window,
# and full screen at scale 1.6 on the first screen pixel that shows the design pixel (102, 104),
# 14 design pixels left of a point with a reach of 15.
set -u
. "$(dirname "$0")/../support/x_server.sh"
probe=$1
work=$(mktemp -d)
trap 'kill "$(cat "$work/server" 2>/dev/null)" 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export SDL_AUDIODRIVER=dummy

said() { grep -qx "$1" "$work/out"; }

# Whether the probe's window is shown at $size; its id is then in $win.
shown() {
  win=$(xdotool search --onlyvisible --name "Rysenka probe" | head -n 1)
  [ -n "$win" ] && xdotool getwindowgeometry "$win" | grep -q "Geometry: $size$"
}

# click PROBE_ARGUMENT WINDOW_SIZE XDOTOOL_MOVE... : the probe's report of one click, made once its
# window is shown at WINDOW_SIZE, on an X server of its own
click() {
  local mode=$1 pid
  size=$2
  shift 2
  DISPLAY=$(x_server "$work" -screen 0 1024x768x24) || return
  export DISPLAY
  "$probe" $mode > "$work/out" &
  pid=$!
  if wait_until "ready from the probe" said ready && wait_until "probe window shown at $size" shown
  then
    xdotool mousemove "${@//WINDOW/$win}" click 1
    wait_until "click at the probe" said click
  fi
  kill $pid 2>/dev/null
  wait $pid
  kill "$(cat "$work/server")"
  cat "$work/out"
}

failed=0
windowed=$(click "" 640x480 --window WINDOW 150 130)
echo "$windowed"
grep -q "^down 1 50 30$" <<< "$windowed" && grep -q "^click$" <<< "$windowed" || failed=1
# The design pixel 102 is shown on screen columns 163 and 164, 104 on rows 166 and 167.
scaled=$(click --full-screen 1024x768 163 166)
echo "$scaled"
grep -q "^down 1 2 4$" <<< "$scaled" && grep -q "^snap A$" <<< "$scaled" || failed=1
exit $failed
