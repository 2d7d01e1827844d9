// How a puzzle's black pattern looks beside published ones: the black share, the run lengths, and
// the blotches published puzzles avoid (an all-black 3 x 3 square, a black area that walls off a
// corner). Counted inside the clue border only, the border being black on every board.
#pragma once

#include <functional>

#include "model/board/Puzzle.h"

namespace tallix {

// The published puzzles' corners: at most a staircase of three steps (3 + 2 + 1 black cells)
// is joined to a corner cell; more walls the corner off.
constexpr int kMostCornerBlack = 6;

struct ShapeStatistics {
    int innerCells = 0;  // cells inside the clue border
    int blackCells = 0;  // black cells among them
    int runs = 0;        // across and down
    int twoCellRuns = 0;
    int runCells = 0;            // the runs' lengths added up
    int largestCornerBlack = 0;  // black cells joined (side by side) to a corner cell, most
    int blackSquares = 0;        // all-black 3 x 3 squares
    int clues = 0;               // of a puzzle: its clues, and those only one set of digits makes
    int oneCombinationClues = 0;

    double BlackShare() const { return innerCells > 0 ? double(blackCells) / innerCells : 0; }
    double TwoCellRunShare() const { return runs > 0 ? double(twoCellRuns) / runs : 0; }
    double MeanRunLength() const { return runs > 0 ? double(runCells) / runs : 0; }
    double OneCombinationShare() const {
        return clues > 0 ? double(oneCombinationClues) / clues : 0;
    }
    bool Blotched() const { return blackSquares > 0 || largestCornerBlack > kMostCornerBlack; }
};

// black(x, y) for 0 <= x < width, 0 <= y < height.
using BlackAt = std::function<bool(int x, int y)>;

ShapeStatistics MeasureShape(int width, int height, const BlackAt& black);
// With the clues counted as well.
ShapeStatistics MeasureShape(const Puzzle& puzzle);

// The black cells joined side by side to the corner cell (cx, cy) inside the border (0 when it
// is white).
int CornerBlack(int width, int height, const BlackAt& black, int cx, int cy);

// True when the 3 x 3 square with (x, y) as its upper-left cell lies inside the border and is
// all black.
bool BlackSquareAt(int width, int height, const BlackAt& black, int x, int y);

}  // namespace tallix
