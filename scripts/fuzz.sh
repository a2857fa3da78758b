#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs each for a while.
#   sh scripts/fuzz.sh [seconds per target, default 600] [target ...]
# Inputs that found new paths collect in build-fuzz/korpus/<target>; crashes land in
# build-fuzz/nalezy/<target>. The seeds in fuzz/korpus are the starting points.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
if ! command -v clang++ >/dev/null 2>&1 || ! [ -e "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
    apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVITANKY_FUZZ=ON -DKVITANKY_TESTS=OFF
cmake --build build-fuzz
sekund=${1:-600}
[ $# -gt 0 ] && shift
cile=${*:-"fuzz_profil fuzz_doklad fuzz_predvolby fuzz_textnacislo fuzz_infofr fuzz_sablona fuzz_rozvrzeni fuzz_upravaxml"}
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1
for cil in $cile; do
    mkdir -p "build-fuzz/korpus/$cil" "build-fuzz/nalezy/$cil"
    echo "== $cil: $sekund s"
    build-fuzz/fuzz/$cil "build-fuzz/korpus/$cil" "fuzz/korpus/$cil" -max_total_time="$sekund" \
        -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/nalezy/$cil/" 2>&1 | tee "build-fuzz/$cil.log" | grep -E "^#[0-9]+[[:space:]]+(DONE|INITED)|stat::|ERROR|SUMMARY" || true
done
