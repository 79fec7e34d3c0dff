#!/usr/bin/env bash
# Builds Rýsenka (the program, its media and data; not the tests), installs it for this user, puts
# it into the desktop's application menu and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh

. tools/xdg-folders.sh
prefix="$data_home/rysenka"
cmake -S . -B build/program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRYSENKA_TESTS=OFF -DRYSENKA_BENCH=OFF -DRYSENKA_WERROR=OFF
cmake --build build/program -j "$(nproc)"
./tools/install-program.sh build/program "$prefix"

exec "$prefix/bin/rysenka"
