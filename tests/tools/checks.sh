# Sourced by the tool tests: a work folder removed at the end, and failures counted rather than
# ending the test at the first, so one run tells every check that failed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
