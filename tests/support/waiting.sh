# shellcheck shell=bash
# Sourced by the test scripts: a test waits for what it expects as long as a machine busy
# with other builds may take to show it, so that only what never comes fails.
patience=60  # seconds

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds; where $patience seconds pass first,
# says what did not come and fails.
wait_until() {
  local what=$1 deadline=$((SECONDS + patience))
  shift
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "no $what after $patience s"
      return 1
    fi
    sleep 0.1
  done
}
