// The printed page: the title and the board as a grid of 7 mm squares with black cells, clues and
// the digits the white cells hold. No candidates, bars, buttons or messages. It only reads the
// state.
#pragma once

#include "model/board/Puzzle.h"

class QPainter;

namespace tallix {

namespace print {
// Page units are 0.1 mm ("low metric"): x grows to the right, y grows upwards, and the origin is
// the top-left corner of the printable area, so points on the page have negative y.
constexpr int kUnitsPerInch = 254;
constexpr int kCellSize = 70;    // 7 mm
constexpr int kBoardLeft = 150;  // 15 mm from the left
constexpr int kBoardTop = -300;  // 30 mm from the top
constexpr int kTitleLeft = 200;
constexpr int kTitleTop = -150;
constexpr int kTitleHeight = 80;  // font cell heights (ascent + descent)
constexpr int kDigitHeight = 60;
constexpr int kClueHeight = 32;
constexpr int kWhitePenWidth = 2;

// The top-left corner of cell (c, r) in page units.
inline int CellLeft(int c) {
    return kBoardLeft + kCellSize * c;
}
inline int CellTop(int r) {
    return kBoardTop - kCellSize * r;
}
}  // namespace print

// Draws the page. The painter's current transform must put the top-left corner of the printable
// area at its origin, in device pixels of dotsPerInch; the painter's state is left as it was.
void DrawPrintedPage(const Puzzle& puzzle, QPainter& painter, double dotsPerInch);

}  // namespace tallix
