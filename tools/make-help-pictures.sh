#!/usr/bin/env bash
# Rebuilds the pictures of the rules dialog (res/rules-example-puzzle.bmp,
# rules-example-solution.bmp, rules-runs.png) and the application icon (res/app-icon.png,
# packaging/icons/*/tallix.png) from tools/help-pictures/make-help-pictures.cpp:
#   bash tools/make-help-pictures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
test -f "$build_dir/build.ninja" || cmake -S . -B "$build_dir" -G Ninja
cmake --build "$build_dir" --target make-help-pictures
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build_dir/tools/make-help-pictures" res packaging
echo "Wrote res/app-icon.png res/rules-*.bmp res/rules-runs.png packaging/icons/*/tallix.png"
