#!/usr/bin/env bash
# Builds the .sum reader fuzzer (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in its own build directory and runs it for about a minute. Exits non-zero on any finding.
#   FUZZ_SECONDS   run time in seconds (default 60)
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

# New inputs go to the working corpus in the build directory; the committed seeds stay as they are.
corpus="$build/corpus"
mkdir -p "$corpus"
cp fuzz/seeds/*.sum tests/data/model/*.sum "$corpus/"
cd "$build"
./sum_reader_fuzzer -max_total_time="$seconds" -max_len=20000 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$PWD/" corpus
