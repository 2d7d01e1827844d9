#!/usr/bin/env bash
# Rebuilds res/sprites.bmp from tools/make-sprites.cpp: bash tools/make-sprites.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
test -f "$build_dir/build.ninja" || cmake -S . -B "$build_dir" -G Ninja
cmake --build "$build_dir" --target make-sprites
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build_dir/tools/make-sprites" res/sprites.bmp
