#!/usr/bin/env bash
# Installs a built program for this user: the program, its two data tools, the media and the
# shipped data under PREFIX, the pupil's data folder beside them, Vortana.ini on the first run only,
# and the desktop's menu entry. Usage: tools/install-program.sh BUILD PREFIX
set -euo pipefail
build=$1
prefix=$2
cmake --install "$build" --prefix "$prefix" > /dev/null

# The pupil's data folder: shipped files that are not there yet are copied; stored results are
# never overwritten.
data="$prefix/data"
mkdir -p "$data"
for file in "$prefix"/data-template/*; do
  [ -e "$file" ] || continue
  name=$(basename "$file")
  [ -e "$data/$name" ] || cp "$file" "$data/$name"
done
for n in $(seq -w 1 20); do
  [ -e "$data/$n.res" ] || : > "$data/$n.res"
done
[ -e "$data/Vysledky.dat" ] || : > "$data/Vysledky.dat"

# The configuration, written on the first run only, where the program reads it: $WINDIR, else
# $XDG_CONFIG_HOME/rysenka (an XDG_CONFIG_HOME that is not an absolute path does not count),
# else ~/.config/rysenka.
. "$(dirname "$0")/xdg-folders.sh"
config_dir="${WINDIR:-$config_home/rysenka}"
mkdir -p "$config_dir"
if [ ! -e "$config_dir/Vortana.ini" ]; then
  printf '[RYSK1]\r\nCD=%s/media/\r\nHD=%s/\r\n' "$prefix" "$data" > "$config_dir/Vortana.ini"
fi
echo "Rýsenka's configuration: $config_dir/Vortana.ini"

# The desktop's application menu: a desktop entry and the icon in the XDG data folder.
"$(dirname "$0")/install-menu-entry.sh" "$prefix"
