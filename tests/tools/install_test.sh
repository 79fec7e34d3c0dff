#!/usr/bin/env bash
# Installs the build where ./run.sh installs it, for a user whose home is a fresh folder, with
# XDG_CONFIG_HOME and XDG_DATA_HOME unset, set, and set to relative paths (ignored, as the XDG
# rules say), and with WINDIR set; checks each time that bin/ holds the program and both data
# tools, runnable, and that the README's commands for a teacher who edits a task file work on that
# installation as they stand: the folder taken from Vortana.ini as the install wrote it, a task
# file read and written anew unchanged, and a spoiled one put back from data-template/ as the
# encoder writes.
# Where Vortana.ini names no data folder, or there is no installation to go to, the commands stop
# before they read or write a file; where it names it in any form the program reads (in $WINDIR
# too), they find it; where the decode fails, the task file stays as it was.
# Usage: install_test.sh INSTALL_SCRIPT BUILD README RUN_SH
set -u
script=$1
build=$2
readme=$3
run_sh=$4
. "$(dirname "$0")/checks.sh"
# Relative XDG values would name folders in here.
cd "$work"

# README blocks: the lines indented by $1 spaces from each one that starts with the text $2 on.
readme_block() {
  awk -v indent="$1" -v start="$(printf "%$1s%s" "" "$2")" '
    index($0, start) == 1 { on = 1 }
    on && substr($0, 1, indent) != sprintf("%" indent "s", "") { on = 0 }
    on { print substr($0, indent + 1) }' "$readme"
}
edit=$(readme_block 4 'case ${XDG_CONFIG_HOME')
# Its lines that read the data folder and go to the installation folder.
setup=$(sed '/^cd /q' <<< "$edit")
# The lines that put a shipped file back, which check the data folder first.
put_back=$(readme_block 4 ': ')
pick_type10=$(readme_block 6 'bin/rysenka_decode_data "${data:?}/10.dat"')
# The examples that write a task file from a line of text: each checks the data folder first.
write_lines=$(readme_block 6 ': ')
[ -n "$edit" ] || fail "no README block starts with the configuration's folder"
[[ $setup == *$'\n'data=* ]] || fail "no README line reads the data folder from Vortana.ini"
[ -n "$put_back" ] || fail "no README line puts a shipped file back"
[ -n "$pick_type10" ] || fail "no README line picks type 10's tasks"
[ "$(grep -c rysenka_encode_data <<< "$write_lines")" = 3 ] ||
  fail "not three README examples write a task file from a line: $write_lines"
# An empty data folder would make "$data/09.dat" the file /09.dat: every command refuses it.
if grep -n '"$data/' "$readme"; then
  fail "README commands above use \$data without refusing an empty folder"
fi

# Installs and checks for the environment the caller exported; $1 names the case. Leaves prefix
# set to where it installed.
check_install() {
  local case=$1
  prefix=$(cd "$(dirname "$run_sh")" && eval "$(sed -n '/xdg-folders/,/^prefix=/p' "$run_sh")" &&
    echo "$prefix")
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
  if said=$(bash -euo pipefail -c "$edit"$'\necho "$data"' 2>&1); then
    [ "$said" = "$prefix/data" ] || fail "$case: the README's lines read the data folder as '$said'"
  else
    fail "$case: the README's commands failed: $said"
  fi
  [ -s "$prefix/09.txt" ] || fail "$case: the README's commands wrote no 09.txt"
  cmp -s "$data_file" "$shipped" || fail "$case: the README's commands changed 09.dat"

  # Put back as the encoder writes: a pupil's program that opened the file before reads it whole.
  # The teacher's 09.txt being edited stays as it is.
  printf 'spoiled\r\n' | tee "$work/spoiled" > "$data_file"
  echo "being edited" > "$prefix/09.txt"
  exec 3< "$data_file"
  said=$(bash -euo pipefail -c "$setup"$'\n'"$put_back" 2>&1) ||
    fail "$case: the README's put-back failed: $said"
  cmp -s "$data_file" "$shipped" || fail "$case: the README's put-back did not restore 09.dat"
  [ "$(cat "$prefix/09.txt")" = "being edited" ] || fail "$case: the README's put-back changed 09.txt"
  cmp -s - "$work/spoiled" <&3 || fail "$case: the README's put-back wrote into the file a reader had open"
  exec 3<&-
}

unset WINDIR XDG_CONFIG_HOME XDG_DATA_HOME
export HOME="$work/home"
check_install "XDG variables unset"
ini="$HOME/.config/rysenka/Vortana.ini"
cp "$ini" "$work/installed.ini"

# Vortana.ini in every form the program reads: the README's lines find the same data folder.
while IFS='|' read -r what text expected; do
  printf "$text" > "$ini"
  said=$(bash -euo pipefail -c "$setup"$'\nprintf %s "$data"' 2>&1)
  [ "$said" = "$expected" ] || fail "Vortana.ini $what: the README's lines read '$said', not '$expected'"
done <<'CASES'
the value in quotes|[RYSK1]\r\nCD=/m/\r\nHD="/a b/"\r\n|/a b
the value in single quotes|[RYSK1]\r\nHD='/a b/'\r\n|/a b
a quote not closed|[RYSK1]\r\nHD="/a b/\r\n|"/a b
quotes that do not match|[RYSK1]\r\nHD="/a b/'\r\n|"/a b/'
blanks after the value|[RYSK1]\r\nHD=/a b/ \t \r\n|/a b
a tab before "=", LF line ends|[RYSK1]\nHD\t= /a b/\n|/a b
names in other case, indented, after a byte order mark|\357\273\277 [ rysk1 ]\r\n  hd = /a b/\r\n|/a b
CR line ends|[RYSK1]\rHD=/a b/\r|/a b
another section, a comment, a second HD|[Jine]\r\nHD=/x/\r\n[RYSK1]\r\n;HD=/x/\r\nHD=/a=b/\r\nHD=/x/\r\n|/a=b
the folder written the Windows way|[RYSK1]\r\nHD=\\a b\\c\\\r\n|/a b/c
no "/" at the end|[RYSK1]\r\nHD=/a b\r\n|/a b
a section not closed|[RYSK1\r\nHD=/x/\r\n|
an empty value|[RYSK1]\r\nHD=\r\nHD=/x/\r\n|
empty quotes|[RYSK1]\r\nHD=""\r\n|
"Chyba", no folder|[RYSK1]\r\nHD=Chyba\r\n|
"Chyba\" in quotes|[RYSK1]\r\nHD="Chyba\\"\r\n|
CASES
cp "$work/installed.ini" "$ini"

# WINDIR, where it is set, holds the Vortana.ini the program reads: the README's lines read that
# one, not the one in the XDG folder.
mkdir -p "$work/windows"
printf '[RYSK1]\r\nHD=/from windows/\r\n' > "$work/windows/Vortana.ini"
said=$(WINDIR="$work/windows" bash -euo pipefail -c "$setup"$'\nprintf %s "$data"' 2>&1)
[ "$said" = "/from windows" ] || fail "with WINDIR set, the README's lines read '$said'"

# No installation where XDG_DATA_HOME points (set for another account, or the installation gone):
# the cd fails, and no README line after it runs, pasted into a shell in a terminal (where each
# line runs after one that failed) or run as a script, so nothing changes in the teacher's own
# folder the shell is in. Tools of the same names there tell if they are run.
teacher="$work/the teacher's own folder"
every_line="$edit"$'\n'"$write_lines"$'\n'"$pick_type10"$'\n'"$put_back"
folder_state() { (cd "$teacher" && find . | sort && cat -- *.txt); }
for shell in "script -qec 'bash --norc -i' /dev/null" "script -qec 'sh -i' /dev/null" bash sh; do
  rm -rf "$teacher" "$work/ran"
  mkdir -p "$teacher/bin"
  for name in 02 09 10 10-all 12; do echo "the teacher's own $name" > "$teacher/$name.txt"; done
  for tool in rysenka_decode_data rysenka_encode_data; do
    printf '#!/bin/sh\necho "$0 $*" >> "%s/ran"\n' "$work" > "$teacher/bin/$tool"
    chmod +x "$teacher/bin/$tool"
  done
  before=$(folder_state)
  said=$(cd "$teacher" &&
    XDG_DATA_HOME="$work/no installation" timeout 60 sh -c "$shell" <<< "$every_line"$'\nexit' 2>&1)
  [ ! -e "$work/ran" ] || fail "$shell: after a failed cd, the README's lines ran $(cat "$work/ran")"
  [ "$(folder_state)" = "$before" ] || fail "$shell: after a failed cd, the README's lines changed the folder the shell is in"
  [[ $said == *"data: parameter "* ]] || fail "$shell: after a failed cd, the README's lines said: $said"
done

# A decode that fails part way, as on a full disk: as a teacher pastes the README's lines into a
# shell (each runs whatever the one before did), no command writes the cut text into a task file.
decoder="$prefix/bin/rysenka_decode_data"
mv "$decoder" "$decoder.whole"
printf '#!/usr/bin/env bash\nulimit -f 1\nexec "$0.whole" "$@"\n' > "$decoder"
chmod +x "$decoder"
for file in 09 10; do cp "$prefix/data/$file.dat" "$work/$file.before"; done
said=$(bash -c "$edit" 2>&1)
[[ $said == *"09.dat: the text was not written whole: it would pass this account's file-size limit"* ]] ||
  fail "a decode past the file-size limit was not told: $said"
cmp -s "$prefix/data/09.dat" "$work/09.before" || fail "after a failed decode, the README's commands changed 09.dat"
said=$(bash -c "$setup"$'\n'"$pick_type10" 2>&1)
cmp -s "$prefix/data/10.dat" "$work/10.before" ||
  fail "after a failed decode, the README's lines for type 10 changed 10.dat: $said"
mv "$decoder.whole" "$decoder"
# Decoded whole, type 10 keeps its lines 1 and 5 and a "-" in every other.
said=$(bash -euo pipefail -c "$setup"$'\n'"$pick_type10" 2>&1) || fail "the README's lines for type 10 failed: $said"
"$decoder" "$prefix/data-template/10.dat" |
  awk 'NR == 1 || NR == 5 { print; next } { print "-" }' > "$work/10.expected"
[ "$("$decoder" "$prefix/data/10.dat")" = "$(cat "$work/10.expected")" ] ||
  fail "the README's lines for type 10 wrote: $(head -c 200 "$prefix/data/10.dat")"

# The configuration without its data folder: the commands stop at the first use of the folder.
grep -v '^HD=' "$ini" > "$work/no-hd.ini" && cp "$work/no-hd.ini" "$ini"
if said=$(bash -euo pipefail -c "$edit" 2>&1); then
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

# Relative values are ignored: everything goes where it goes with the variables unset, and
# nothing into the folder the install and the commands were started from.
export HOME="$work/third home"
export XDG_CONFIG_HOME="relative config" XDG_DATA_HOME="relative data"
check_install "XDG variables relative"
[ "$prefix" = "$HOME/.local/share/rysenka" ] || fail "with relative XDG variables, installed into '$prefix'"
[ -f "$HOME/.config/rysenka/Vortana.ini" ] && [ -f "$HOME/.local/share/applications/rysenka.desktop" ] ||
  fail "with relative XDG variables, no Vortana.ini or menu entry in ~/.config or ~/.local/share"
[ ! -e "$work/relative config" ] && [ ! -e "$work/relative data" ] ||
  fail "with relative XDG variables, the install or the README's commands wrote into the folder they started from"

# WINDIR set: the install writes Vortana.ini there, where the program reads it, and nothing into
# the XDG configuration folder.
export HOME="$work/fourth home" WINDIR="$work/windows folder"
unset XDG_CONFIG_HOME XDG_DATA_HOME
check_install "WINDIR set"
expected=$(printf '[RYSK1]\r\nCD=%s/media/\r\nHD=%s/data/\r' "$prefix" "$prefix")
said=$(cat "$WINDIR/Vortana.ini" 2>&1)
[ "$said" = "$expected" ] || fail "with WINDIR set, its Vortana.ini reads: $said"
[ ! -e "$HOME/.config/rysenka" ] || fail "with WINDIR set, the install wrote into ~/.config/rysenka"
exit $failed
