#!/usr/bin/env bash
# Started where no X display can be reached (DISPLAY unset, or naming a server that is not there),
# the program says so on the standard error and ends with a non-zero status instead of running
# unseen.
set -u
program=$1
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINDIR=$work
for display in "" ":4093"; do
  err=$(mktemp)
  if [ -z "$display" ]; then
    timeout 30 env -u DISPLAY "$program" 2> "$err"
  else
    timeout 30 env DISPLAY="$display" "$program" 2> "$err"
  fi
  status=$?
  echo "DISPLAY='$display': status $status, said: $(cat "$err")"
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || ! grep -q "no display could be opened" "$err"; then
    echo "DISPLAY='$display': the program did not end with the message and a non-zero status"
    failed=1
  fi
  rm -f "$err"
done
exit $failed
