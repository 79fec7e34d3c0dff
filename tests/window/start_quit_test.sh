#!/usr/bin/env bash
# Starts the program under Xvfb and quits it as a pupil does ("Konec", then "Ano"), again and
# again: every run must end with status 0 and without an X error.
#   start_quit_test.sh PROGRAM DATA_DIR MEDIA_DIR [CYCLES]
set -u
program=$1 data=$2 media=$3 cycles=${4:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
printf '[RYSK1]\r\nCD=%s/\r\nHD=%s/data/\r\n' "$media" "$work" > "$work/Vortana.ini"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy WINDIR=$work
xvfb-run -a -s "-screen 0 640x480x24" bash -c '
  cycles=$1 program=$2 work=$3
  failed=0
  for cycle in $(seq "$cycles"); do
    "$program" 2> "$work/stderr" &
    pid=$!
    # The press on "Konec" skips the title first, then asks; Enter answers "Ano".
    for _ in $(seq 200); do
      kill -0 $pid 2>/dev/null || break
      xdotool mousemove 591 42 click 1 key Return 2>/dev/null
      sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then
      echo "cycle $cycle: still running after 20 s"
      kill $pid
    fi
    wait $pid
    status=$?
    if [ $status -ne 0 ] || grep -q "X Error" "$work/stderr"; then
      echo "cycle $cycle: exit status $status"
      cat "$work/stderr"
      failed=$((failed + 1))
    fi
  done
  echo "$((cycles - failed)) passed, $failed failed"
  [ $failed -eq 0 ]
' _ "$cycles" "$program" "$work"
