#!/usr/bin/env bash
# Starts the probe under Xvfb and clicks into its picture box with xdotool: in a 640 x 480 window,
# and full screen at scale 1.6 on the first screen pixel that shows the design pixel (102, 104),
# 14 design pixels left of a point with a reach of 15.
set -u
probe=$1
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export SDL_AUDIODRIVER=dummy

# click PROBE_ARGUMENT WINDOW_SIZE XDOTOOL_MOVE... : the probe's report of one click, made once its
# window is shown at WINDOW_SIZE
click() {
  local out
  out=$(mktemp)
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    . "$1"
    probe=$2 out=$3 mode=$4 size=$5
    shift 5
    "$probe" $mode > "$out" &
    pid=$!
    said() { grep -qx "$1" "$out"; }
    win=""
    shown() {
      win=$(xdotool search --onlyvisible --name "Rysenka probe" | head -n 1)
      [ -n "$win" ] && xdotool getwindowgeometry "$win" | grep -q "Geometry: $size$"
    }
    if wait_until "ready from the probe" said ready &&
       wait_until "probe window shown at $size" shown; then
      xdotool mousemove "${@//WINDOW/$win}" click 1
      wait_until "click at the probe" said click
    fi
    kill $pid 2>/dev/null
    wait $pid
  ' _ "$(dirname "$0")/../support/waiting.sh" "$probe" "$out" "$@"
  cat "$out"
  rm -f "$out"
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
