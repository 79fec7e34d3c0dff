#!/usr/bin/env bash
# Starts the program under Xvfb and quits it as a pupil does ("Konec", then "Ano"), again and
# again: every run must end with status 0 and without an X error. The runs are shared among
# lanes, each with an X server and a data folder of its own, that run side by side.
#   start_quit_test.sh PROGRAM DATA_DIR MEDIA_DIR [CYCLES] [LANES]
set -u
program=$1 data=$2 media=$3 cycles=${4:-100} lanes=${5:-4}
work=$(mktemp -d)
trap 'kill $(cat "$work"/lane*/server 2>/dev/null) 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# Runs its cycles one after another on an X server of its own, on a free display that the server
# picks; prints one line a failed run.
run_lane() {
  local lane=$1 count=$2 lane_dir=$work/lane$1
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3> "$lane_dir/display" > /dev/null 2>&1 &
  echo $! > "$lane_dir/server"
  for _ in $(seq 100); do
    [ -n "$(tr -d '\n' < "$lane_dir/display")" ] && break
    sleep 0.1
  done
  local display
  display=":$(tr -d '\n' < "$lane_dir/display")"
  if [ "$display" = ":" ]; then
    echo "lane $lane: Xvfb did not start"
    return
  fi
  for cycle in $(seq "$count"); do
    DISPLAY=$display WINDIR=$lane_dir "$program" 2> "$lane_dir/stderr" &
    local pid=$!
    # The press on "Konec" skips the title first, then asks; Enter answers "Ano".
    for _ in $(seq 200); do
      kill -0 $pid 2>/dev/null || break
      DISPLAY=$display xdotool mousemove 591 42 click 1 key Return 2>/dev/null
      sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then
      echo "lane $lane, cycle $cycle: still running after 20 s"
      kill $pid
    fi
    wait $pid
    local status=$?
    if [ $status -ne 0 ] || grep -q "X Error" "$lane_dir/stderr"; then
      echo "lane $lane, cycle $cycle: exit status $status"
      cat "$lane_dir/stderr"
    fi
  done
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
failed=$(grep -c "cycle .*: exit status\|Xvfb did not start" "$work"/lane*/report | awk -F: '{s += $2} END {print s}')
echo "$((cycles - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
