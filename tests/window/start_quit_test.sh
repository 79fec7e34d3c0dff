#!/usr/bin/env bash
# Starts the program under Xvfb and quits it as a pupil does ("Konec", then "Ano"), again and
# again: every run must end with status 0 and without an X error. The runs are shared among
# lanes, each with an X server and a data folder of its own, that run side by side.
#   start_quit_test.sh PROGRAM DATA_DIR MEDIA_DIR [CYCLES] [LANES]
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1 data=$2 media=$3 cycles=${4:-100} lanes=${5:-4}
work=$(mktemp -d)
trap 'kill $(cat "$work"/lane*/server 2>/dev/null) 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# quit PID DISPLAY: whether the program has ended; if not, quits it as a pupil does. The press on
# "Konec" skips the title first, then asks; Enter answers "Ano".
quit() {
  kill -0 "$1" 2>/dev/null || return 0
  DISPLAY=$2 xdotool mousemove 591 42 click 1 key Return 2>/dev/null
  return 1
}

# Runs its cycles one after another on an X server of its own, on a free display that the server
# picks; prints what went wrong in each failed run, and last how many runs passed. A run that does
# not end ends the lane: a quit that hangs once hangs again, and waiting out every run would take
# longer than the test may.
run_lane() {
  local lane=$1 count=$2 lane_dir=$work/lane$1 passed=0
  local display
  if ! display=$(x_server "$lane_dir" -screen 0 640x480x24); then
    echo "lane $lane: 0 of $count passed"
    return
  fi
  for cycle in $(seq "$count"); do
    DISPLAY=$display WINDIR=$lane_dir "$program" 2> "$lane_dir/stderr" &
    local pid=$!
    if ! wait_until "quit of lane $lane's cycle $cycle" quit $pid "$display"; then
      kill $pid
      wait $pid
      cat "$lane_dir/stderr"
      break
    fi
    wait $pid
    local status=$?
    if [ $status -ne 0 ] || grep -q "X Error" "$lane_dir/stderr"; then
      echo "lane $lane, cycle $cycle: exit status $status"
      cat "$lane_dir/stderr"
    else
      passed=$((passed + 1))
    fi
  done
  echo "lane $lane: $passed of $count passed"
  kill "$(cat "$lane_dir/server")"
}

for lane in $(seq "$lanes"); do
  lane_dir=$work/lane$lane
  mkdir -p "$lane_dir"
  cp -r "$data" "$lane_dir/data"
  printf '[RYSK1]\r\nCD=%s/\r\nHD=%s/data/\r\n' "$media" "$lane_dir" > "$lane_dir/Vortana.ini"
  share=$(( cycles / lanes + (lane <= cycles % lanes ? 1 : 0) ))
  run_lane "$lane" "$share" > "$lane_dir/report" &
done
wait
cat "$work"/lane*/report
passed=$(sed -n 's/^lane [0-9]*: \([0-9]*\) of [0-9]* passed$/\1/p' "$work"/lane*/report |
         awk '{s += $1} END {print s + 0}')
echo "$passed passed, $((cycles - passed)) failed"
[ "$passed" -eq "$cycles" ]
