#!/usr/bin/env bash
# Starts the probe under Xvfb and clicks into its picture box with xdotool: in a 640 x 480 window,
# and full screen at scale 1.6 on the first screen pixel that shows the design pixel (102, 104),
# 14 design pixels left of a point with a reach of 15.
set -u
probe=$1
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export SDL_AUDIODRIVER=dummy

# click PROBE_ARGUMENT XDOTOOL_MOVE... : the probe's report of one click
click() {
  local out
  out=$(mktemp)
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    probe=$1 out=$2 mode=$3
    shift 3
    "$probe" $mode > "$out" &
    pid=$!
    for _ in $(seq 100); do grep -q ready "$out" && break; sleep 0.1; done
    win=""
    for _ in $(seq 50); do
      win=$(xdotool search --name "Rysenka probe" | head -n 1)
      [ -n "$win" ] && break
      sleep 0.1
    done
    [ -n "$win" ] || { echo "no window"; kill $pid; exit 1; }
    sleep 0.5
    xdotool mousemove "${@//WINDOW/$win}" click 1
    wait $pid
  ' _ "$probe" "$out" "$@"
  cat "$out"
  rm -f "$out"
}

failed=0
windowed=$(click "" --window WINDOW 150 130)
echo "$windowed"
grep -q "^down 1 50 30$" <<< "$windowed" && grep -q "^click$" <<< "$windowed" || failed=1
# The design pixel 102 is shown on screen columns 163 and 164, 104 on rows 166 and 167.
scaled=$(click --full-screen 163 166)
echo "$scaled"
grep -q "^down 1 2 4$" <<< "$scaled" && grep -q "^snap A$" <<< "$scaled" || failed=1
exit $failed
