#!/usr/bin/env bash
# Installs the build as ./run.sh does, for a user whose home is a fresh folder, then checks that
# bin/ holds the program and both data tools, runnable, and that the README's commands for a
# teacher who edits a task file work on that installation as they stand: the folder taken from
# Vortana.ini as the install wrote it, a task file read and written anew unchanged, and a spoiled
# one put back from data-template/.
# Usage: install_test.sh INSTALL_SCRIPT BUILD README
set -u
script=$1
build=$2
readme=$3
. "$(dirname "$0")/checks.sh"

export HOME="$work/home"
unset WINDIR XDG_CONFIG_HOME XDG_DATA_HOME
prefix="$HOME/.local/share/rysenka"
"$script" "$build" "$prefix" > "$work/said" || { cat "$work/said"; fail "the install failed"; }

for program in rysenka rysenka_decode_data rysenka_encode_data; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
shipped="$prefix/data-template/09.dat"
"$prefix/bin/rysenka_decode_data" "$shipped" > "$work/09.txt" || fail "the decoder does not run"
[[ $(head -c 3 "$work/09.txt") == "01#" ]] || fail "the decoder printed '$(head -c 40 "$work/09.txt")'"
"$prefix/bin/rysenka_encode_data" "$work/09.txt" "$work/09.dat" || fail "the encoder does not run"
cmp -s "$work/09.dat" "$shipped" || fail "decoded and encoded again, 09.dat differs"

# A README block: the four-space-indented lines from the one that starts with the text on.
readme_block() {
  awk -v start="    $1" 'index($0, start) == 1 { on = 1 } on && !/^    / { exit } on { print substr($0, 5) }' "$readme"
}
edit=$(readme_block 'data=$(')
put_back=$(readme_block 'cp ')
[ -n "$edit" ] || fail "no README line reads the data folder from Vortana.ini"
[ -n "$put_back" ] || fail "no README line puts a shipped file back"

data_file="$prefix/data/09.dat"
if said=$(cd "$work" && bash -euo pipefail -c "$edit"$'\necho "$data"' 2>&1); then
  [ "$said" = "$prefix/data/" ] || fail "the README's line read the data folder as '$said'"
else
  fail "the README's commands failed: $said"
fi
[ -s "$prefix/09.txt" ] || fail "the README's commands wrote no 09.txt"
cmp -s "$data_file" "$shipped" || fail "the README's commands changed 09.dat"

printf 'spoiled\r\n' > "$data_file"
said=$(cd "$work" && bash -euo pipefail -c "$(readme_block 'data=$(' | head -1)"$'\n'"$put_back" 2>&1) ||
  fail "the README's put-back failed: $said"
cmp -s "$data_file" "$shipped" || fail "the README's put-back did not restore 09.dat"
exit $failed
