#!/bin/sh
# Builds the Debian package dist/kvitanky_<version>_<arch>.deb from a clean Release build.
# Install it with: apt install ./dist/kvitanky_*.deb
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
rm -rf build-package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVITANKY_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-package
(cd build-package && cpack -G DEB)
ls -l dist/*.deb
