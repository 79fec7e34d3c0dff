#!/usr/bin/env bash
# Puts the installed program into the desktop's application menu for this user: its icon under
# the hicolor theme and a desktop entry, both in the XDG data folder ($XDG_DATA_HOME where it is
# an absolute path, else ~/.local/share). Usage: tools/install-menu-entry.sh PREFIX (where
# bin/rysenka and icons/ lie).
set -euo pipefail
prefix=$1
. "$(dirname "$0")/xdg-folders.sh"
program="$prefix/bin/rysenka"

# One argument of the Exec key: quoted where the desktop entry's rules ask for it; % doubled.
exec_arg() {
  local a=${1//%/%%}
  if [[ $a =~ [[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`] ]]; then
    a=${a//\\/\\\\}
    a=${a//\"/\\\"}
    a=${a//\`/\\\`}
    a=${a//\$/\\\$}
    a="\"$a\""
  fi
  printf '%s' "$a"
}
# A string value: a backslash is written twice.
string_value() {
  printf '%s' "${1//\\/\\\\}"
}

exec_line=$(exec_arg "$program")
# The program finds its configuration through WINDIR when that was set for this install.
if [ -n "${WINDIR:-}" ]; then
  exec_line="env $(exec_arg "WINDIR=$WINDIR") $exec_line"
fi

for icon in "$prefix"/icons/hicolor/*/apps/rysenka.png; do
  [ -e "$icon" ] || continue
  size=$(basename "$(dirname "$(dirname "$icon")")")
  mkdir -p "$data_home/icons/hicolor/$size/apps"
  cp "$icon" "$data_home/icons/hicolor/$size/apps/rysenka.png"
done
# Icon caches notice a changed folder by its time.
[ -d "$data_home/icons/hicolor" ] && touch "$data_home/icons/hicolor"

entry="$data_home/applications/rysenka.desktop"
mkdir -p "$data_home/applications"
cat > "$entry" <<ENTRY
[Desktop Entry]
Type=Application
Name=Rýsenka
GenericName=Konstrukční úlohy z geometrie
Comment=Rýsování trojúhelníků, čtyřúhelníků, kružnic a tečen pravítkem a kružítkem
Icon=rysenka
TryExec=$(string_value "$program")
Exec=$(string_value "$exec_line")
Terminal=false
Categories=Education;Math;
Keywords=geometrie;konstrukce;trojúhelník;čtyřúhelník;kružnice;tečna;
StartupWMClass=rysenka
ENTRY
echo "Rýsenka is in the application menu: $entry (icon in $data_home/icons/hicolor)"
