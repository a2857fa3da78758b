#!/bin/sh
# Installs what is needed, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole test suite under CTest.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVITANKY_SANITIZE=ON -DKVITANKY_TESTS=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure --timeout 600
