#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# their own build directory and runs each for FUZZ_SECONDS. Exits non-zero on any finding.
#   FUZZ_SECONDS   run time of each target in seconds (default 60)
#   FUZZ_BUILD_DIR build directory (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}

bash tools/ensure-packages.sh
if [ ! -f "$build/build.ninja" ]; then
    cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build"

# New inputs go to a working corpus per target in the build directory; the committed seeds stay
# as they are.
run() {
    local target=$1 max_len=$2 len_control=$3
    shift 3
    local corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    [ $# -gt 0 ] && cp "$@" "$corpus/"
    echo "== $target: ${seconds} s"
    (cd "$build" && "./$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -len_control="$len_control" -print_final_stats=1 -artifact_prefix="$PWD/$target-" "corpus-$target")
}
run sum_reader_fuzzer 20000 100 fuzz/seeds/*.sum tests/data/model/*.sum
# A 25 x 35 board takes at most about 11 bytes a cell; long inputs (large boards) from the start.
run analyser_fuzzer 10000 0
run exchange_fuzzer 4000 100 fuzz/exchange-seeds/*
# Short sequences on small boards: each action takes four bytes.
run answer_actions_fuzzer 1000 100 fuzz/answer-seeds/*
