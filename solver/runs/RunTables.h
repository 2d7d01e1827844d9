// Runs, their records and the digit combinations every rule of the analyser consults.
//
// A run is named by its clue cell and a direction (Direction::Across: the cells to the right,
// Direction::Down: the cells below); model/board/RunWalk.h walks it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/board/Puzzle.h"
#include "model/board/RunWalk.h"
#include "solver/runs/DigitSetTables.h"

namespace tallix {

// Calls visit(cell, x, y, direction) for both runs of every black cell of the board, in the
// analyser's order: columns from the left, rows from the top, across before down.
template <typename Visit>
void ForEachClueRun(Puzzle& puzzle, Visit&& visit) {
    const int columns = BoardColumns(puzzle);
    const int rows = BoardRows(puzzle);
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (!cell.isBlack()) {
                continue;
            }
            visit(cell, x, y, Direction::Across);
            visit(cell, x, y, Direction::Down);
        }
    }
}

// Number of cells of the run of the clue cell at (column, row).
int RunLength(Puzzle& puzzle, int column, int row, Direction direction);

// What the combinations of L different digits adding up to s have in common (a view of the
// digit-set tables).
struct CombinationSet {
    bool exists = false;       // at least one combination
    std::uint16_t digits = 0;  // digits that occur in at least one combination
    std::uint16_t count = 0;   // number of combinations
};

// The combinations of (sum, length); sums outside 0..45 and lengths outside 0..9 have none.
CombinationSet CombinationsOf(int sum, int length);

// The digits whose flags in the cell are 0.
std::uint16_t CandidateDigits(const Cell& cell);

// The digits that the current comboMask rules out.
std::uint16_t ComboMaskDigits(const Puzzle& puzzle);

// Rules out, in every cell of the run, the digits that the current comboMask marks.
void ApplyComboMask(Puzzle& puzzle, int column, int row, Direction direction);

// True when a run with 3 to 7 remaining cells and this remaining sum has at most one
// combination, or has 8 or 9 cells whatever the sum: the runs the hidden-single rule visits.
inline bool WithinSumLimits(int cells, int sum) {
    if (cells == 8 || cells == 9) {
        return true;  // one digit left out at most
    }
    return cells >= 3 && cells <= 7 && digitsets::CombinationCount(cells, sum) <= 1;
}

}  // namespace tallix
