#!/usr/bin/env bash
# Builds Rýsenka (the program, its media and data; not the tests), installs it for this user, puts
# it into the desktop's application menu and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh

prefix="${XDG_DATA_HOME:-$HOME/.local/share}/rysenka"
cmake -S . -B build/program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRYSENKA_TESTS=OFF -DRYSENKA_BENCH=OFF -DRYSENKA_WERROR=OFF
cmake --build build/program -j "$(nproc)"
cmake --install build/program --prefix "$prefix" > /dev/null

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

# The configuration, written on the first run only.
config_dir="${WINDIR:-${XDG_CONFIG_HOME:-$HOME/.config}/rysenka}"
mkdir -p "$config_dir"
if [ ! -e "$config_dir/Vortana.ini" ]; then
  printf '[RYSK1]\r\nCD=%s/media/\r\nHD=%s/\r\n' "$prefix" "$data" > "$config_dir/Vortana.ini"
fi

# The desktop's application menu: a desktop entry and the icon in the XDG data folder.
./tools/install-menu-entry.sh "$prefix"

exec "$prefix/bin/rysenka"
