#!/bin/sh
# Installs what is needed, builds the program into build/bin and starts it.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVITANKY_TESTS=OFF
cmake --build build
exec build/bin/kvitanky
