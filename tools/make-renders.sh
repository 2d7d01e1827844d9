#!/usr/bin/env bash
# Paints the editor's view of a few boards with tallix-cli render, for a person to look at:
#   bash tools/make-renders.sh OUT_DIR [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: tools/make-renders.sh OUT_DIR [BUILD_DIR]}
build_dir=${2:-build}
test -f "$build_dir/build.ninja" || cmake -S . -B "$build_dir" -G Ninja
cmake --build "$build_dir" --target tallix-cli
cli="$build_dir/tallix-cli"
data=tests/data/render
mkdir -p "$out"
"$cli" new "$out/empty10.sum"
"$cli" render "$out/empty10.sum" "$out/empty10.png"                    # creation mode, empty board
"$cli" render "$data/answering.sum" "$out/answering.png"                # answering, a refused digit
"$cli" render --solve "$data/blocks.sum" "$out/solved.png"              # analysed: solved, stars
"$cli" render --solve "$data/ambiguous.sum" "$out/unsolved.png"         # analysed: candidates left
"$cli" render --solve "$data/contradiction.sum" "$out/contradiction.png"  # analysed: red circle
"$cli" render --nonconsecutive "$data/blocks.sum" "$out/nonconsecutive.png"
echo "renders written to $out"
