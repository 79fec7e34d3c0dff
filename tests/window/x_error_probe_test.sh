#!/usr/bin/env bash
# An X error is told by what it met: a drawing from a pixmap that another client freed is a request
# the X server refused, naming the request and the error; only an error on the program's window
# after another client destroyed it is told as the window destroyed. Each ends with status 1 and
# that one line.
set -u
. "$(dirname "$0")/../support/x_server.sh"
probe=$1
work=$(mktemp -d)
trap 'kill "$(cat "$work/server" 2>/dev/null)" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
while IFS='|' read -r case expected; do
  if display=$(x_server "$work" -screen 0 640x480x24); then
    said=$(DISPLAY=$display timeout "$patience" "$probe" "$case" 2>&1)
    status=$?
    kill "$(cat "$work/server")"
  else
    said="" status=none
  fi
  echo "$case: status $status, said: $said"
  if [ "$status" != 1 ] || [ "$said" != "$expected" ]; then
    echo "$case: expected status 1 and: $expected"
    failed=1
  fi
done <<'CASES'
freed-pixmap|Rýsenka: the X server refused the request X_CopyArea: BadDrawable (invalid Pixmap or Window parameter)
destroyed-window|Rýsenka: the window was destroyed by another program
CASES
exit $failed
