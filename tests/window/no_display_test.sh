#!/usr/bin/env bash
# Started where no X display can be reached (DISPLAY unset, or naming a server that is not there),
# the program says so on the standard error and ends with a non-zero status instead of running
# unseen. A display whose server comes up a moment after the program is waited for: the program
# shows its window there (its start box, as no configuration is given) and its OK ends it.
set -u
. "$(dirname "$0")/../support/waiting.sh"
program=$1
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
failed=0
work=$(mktemp -d)
export WINDIR=$work
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for display in "" ":4093"; do
  if [ -z "$display" ]; then
    timeout 60 env -u DISPLAY "$program" 2> "$work/err"
  else
    timeout 60 env DISPLAY="$display" "$program" 2> "$work/err"
  fi
  status=$?
  echo "DISPLAY='$display': status $status, said: $(cat "$work/err")"
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || ! grep -q "no display could be opened" "$work/err"; then
    echo "DISPLAY='$display': the program did not end with the message and a non-zero status"
    failed=1
  fi
done

late=""
for n in $(seq 150 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { late=$n; break; }
done
DISPLAY=":$late" "$program" 2> "$work/err" &
pid=$!
sleep 0.5  # the server comes up late: after the program's first try, within the ones after it
Xvfb ":$late" -screen 0 640x480x24 -nolisten tcp 2> /dev/null &
xvfb=$!
# Whether the program has ended; if not, Enter for the OK of its start box.
answered() {
  kill -0 "$pid" 2> /dev/null || return 0
  DISPLAY=":$late" xdotool key Return 2> /dev/null
  return 1
}
if wait_until "end after Enter on the start box" answered; then
  wait $pid
  status=$?
else
  kill $pid
  wait $pid
  status=timeout
fi
echo "server up late: status $status, said: $(cat "$work/err")"
if [ "$status" != 1 ] || grep -q "no display could be opened" "$work/err"; then
  echo "server up late: the program did not wait for it and end with its start box"
  failed=1
fi
exit $failed
