# shellcheck shell=bash
# Sourced by the test scripts that need an X server of their own: Xvfb on a display that it picks
# itself, so that tests side by side never reach for the same one.
. "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

# x_server FOLDER XVFB_ARGUMENT...: starts Xvfb with the arguments and prints its display (":N");
# FOLDER/server holds its pid, for the test to end it. Where no display comes, says so and fails.
x_server() {
  local folder=$1
  shift
  : > "$folder/display"  # emptied before the server starts, so no display of an earlier one is read
  Xvfb -displayfd 3 -nolisten tcp "$@" 3> "$folder/display" > /dev/null 2>&1 &
  echo $! > "$folder/server"
  wait_until "display from Xvfb" test -s "$folder/display" >&2 || return 1
  echo ":$(tr -d '\n' < "$folder/display")"
}
