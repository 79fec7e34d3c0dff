#!/usr/bin/env bash
# Installs the build where ./run.sh installs it, for a user whose home is a fresh folder, once
# with XDG_CONFIG_HOME and XDG_DATA_HOME unset and once with both set; checks each time that bin/
# holds the program and both data tools, runnable, and that the README's commands for a teacher
# who edits a task file work on that installation as they stand: the folder taken from
# Vortana.ini as the install wrote it, a task file read and written anew unchanged, and a spoiled
# one put back from data-template/. Where Vortana.ini names no data folder, the commands stop
# before they read or write a file.
# Usage: install_test.sh INSTALL_SCRIPT BUILD README RUN_SH
set -u
script=$1
build=$2
readme=$3
run_sh=$4
. "$(dirname "$0")/checks.sh"

# A README block: the four-space-indented lines from the one that starts with the text on.
readme_block() {
  awk -v start="    $1" 'index($0, start) == 1 { on = 1 } on && !/^    / { exit } on { print substr($0, 5) }' "$readme"
}
edit=$(readme_block 'config=')
# Its lines up to the one that reads the data folder.
find_data=$(sed '/^data=/q' <<< "$edit")
put_back=$(readme_block 'cp ')
[ -n "$edit" ] || fail "no README block starts with the configuration's folder"
[[ $find_data == *$'\n'data=* ]] || fail "no README line reads the data folder from Vortana.ini"
[ -n "$put_back" ] || fail "no README line puts a shipped file back"
# An empty data folder would make "$data/09.dat" the file /09.dat: every command refuses it.
if grep -n '"$data/' "$readme"; then
  fail "README commands above use \$data without refusing an empty folder"
fi

# Installs and checks for the environment the caller exported; $1 names the case.
check_install() {
  local case=$1 prefix
  prefix=$(eval "$(grep -m1 '^prefix=' "$run_sh")" && echo "$prefix")
  "$script" "$build" "$prefix" > "$work/said" || { cat "$work/said"; fail "$case: the install failed"; }

  for program in rysenka rysenka_decode_data rysenka_encode_data; do
    [ -x "$prefix/bin/$program" ] || fail "$case: bin/$program is not installed"
  done
  local shipped="$prefix/data-template/09.dat"
  "$prefix/bin/rysenka_decode_data" "$shipped" > "$work/09.txt" || fail "$case: the decoder does not run"
  [[ $(head -c 3 "$work/09.txt") == "01#" ]] ||
    fail "$case: the decoder printed '$(head -c 40 "$work/09.txt")'"
  "$prefix/bin/rysenka_encode_data" "$work/09.txt" "$work/09.dat" || fail "$case: the encoder does not run"
  cmp -s "$work/09.dat" "$shipped" || fail "$case: decoded and encoded again, 09.dat differs"

  local data_file="$prefix/data/09.dat" said
  if said=$(cd "$work" && bash -euo pipefail -c "$edit"$'\necho "$data"' 2>&1); then
    [ "$said" = "$prefix/data/" ] || fail "$case: the README's lines read the data folder as '$said'"
  else
    fail "$case: the README's commands failed: $said"
  fi
  [ -s "$prefix/09.txt" ] || fail "$case: the README's commands wrote no 09.txt"
  cmp -s "$data_file" "$shipped" || fail "$case: the README's commands changed 09.dat"

  printf 'spoiled\r\n' > "$data_file"
  said=$(cd "$work" && bash -euo pipefail -c "$find_data"$'\n'"$put_back" 2>&1) ||
    fail "$case: the README's put-back failed: $said"
  cmp -s "$data_file" "$shipped" || fail "$case: the README's put-back did not restore 09.dat"
}

unset WINDIR XDG_CONFIG_HOME XDG_DATA_HOME
export HOME="$work/home"
check_install "XDG variables unset"

# The configuration without its data folder: the commands stop at the first use of the folder.
ini="$HOME/.config/rysenka/Vortana.ini"
grep -v '^HD=' "$ini" > "$work/no-hd.ini" && cp "$work/no-hd.ini" "$ini"
if said=$(cd "$work" && bash -euo pipefail -c "$edit" 2>&1); then
  fail "the README's commands ran without a data folder"
elif [[ $said != *"data: parameter null or not set"* ]]; then
  fail "without a data folder the README's commands said: $said"
fi

export HOME="$work/other home"
export XDG_CONFIG_HOME="$work/config home" XDG_DATA_HOME="$work/data home"
check_install "XDG variables set"
# Nothing went to the folders the variables stand for.
[ ! -e "$HOME/.config" ] && [ ! -e "$HOME/.local" ] ||
  fail "with the XDG variables set, the install or the README's commands wrote into ~/.config or ~/.local"
exit $failed
