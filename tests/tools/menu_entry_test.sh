#!/usr/bin/env bash
# Installs the menu entry for a program folder whose path holds a blank, "$" and "%", then checks
# the icons, the entry against the desktop entry rules, and that a desktop's launcher starts the
# program from it with the WINDIR of the install; the last two with desktop-file-validate and gio
# where they are installed.
# Usage: menu_entry_test.sh INSTALL_SCRIPT ICON_DIR
set -u
script=$1
icons=$2
validate=$(command -v desktop-file-validate)
gio=$(command -v gio)
. "$(dirname "$0")/checks.sh"
. "$(dirname "$0")/../support/waiting.sh"

prefix="$work/Program Files \$x%y"
mkdir -p "$prefix/bin"
cp -r "$icons" "$prefix/icons"
printf '#!/bin/sh\necho "$0|$WINDIR" > "%s/started"\n' "$work" > "$prefix/bin/rysenka"
chmod +x "$prefix/bin/rysenka"

export XDG_DATA_HOME="$work/data home"
export WINDIR="$work/win %dir"
said=$("$script" "$prefix") || fail "the install failed"
entry="$XDG_DATA_HOME/applications/rysenka.desktop"
[ -f "$entry" ] || fail "no desktop entry"
[[ $said == *"$entry"* ]] || fail "it does not tell where the entry is: $said"

for size in 32 48 64 128 256; do
  icon="$XDG_DATA_HOME/icons/hicolor/${size}x${size}/apps/rysenka.png"
  [ -f "$icon" ] || { fail "no ${size}x${size} icon"; continue; }
  # The PNG header: width, height, 8 bits a channel, RGBA.
  header=$(od -An -tx1 -j16 -N10 "$icon" | tr -d ' \n')
  expected=$(printf '%08x%08x0806' "$size" "$size")
  [ "$header" = "$expected" ] || fail "${size}x${size} icon header $header, expected $expected"
done

if [ -n "$validate" ]; then
  "$validate" "$entry" || fail "the entry breaks the desktop entry rules"
fi
if [ -n "$gio" ]; then
  timeout "$patience" "$gio" launch "$entry" || fail "the launcher did not start it"
  wait_until "start of the program from the entry" test -s "$work/started"
  [ "$(cat "$work/started" 2>/dev/null)" = "$prefix/bin/rysenka|$WINDIR" ] ||
    fail "started as '$(cat "$work/started" 2>/dev/null)'"
fi
exit $failed
