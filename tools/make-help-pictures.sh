#!/usr/bin/env bash
# Rebuilds the pictures of the rules dialog (res/137.bmp, 138.bmp, 139.png) and the application
# icon (res/128.png, packaging/icons/*/tallix.png) from tools/help-pictures/make-help-pictures.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -O1 -fPIC tools/help-pictures/make-help-pictures.cpp -o "$work/make-help-pictures" \
    $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make-help-pictures" res packaging
echo "Wrote res/128.png res/137.bmp res/138.bmp res/139.png packaging/icons/*/tallix.png"
