// Runs, their records and the digit combinations every rule of the analyser consults.
//
// A run is named by its clue cell and a direction (kAcross: the cells to the right, kDown: the
// cells below); model/board/RunWalk.h walks it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/board/PuzzleState.h"
#include "model/board/RunWalk.h"
#include "solver/runs/DigitSetTables.h"

namespace tallix {

// Calls visit(cell, x, y, direction) for both runs of every black cell of the board, in the
// analyser's order: columns from the left, rows from the top, across before down.
template <typename Visit>
void ForEachClueRun(PuzzleState& state, Visit&& visit) {
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Cell& cell = state.grid[x][y];
            if (!cell.isBlack()) {
                continue;
            }
            visit(cell, x, y, kAcross);
            visit(cell, x, y, kDown);
        }
    }
}

// Number of cells of the run of the clue cell at (column, row).
int RunLength(PuzzleState& state, int column, int row, int direction);

// What the combinations of L different digits adding up to s have in common (a view of the
// digit-set tables).
struct CombinationSet {
    bool exists = false;       // at least one combination
    std::uint16_t digits = 0;  // digits that occur in at least one combination
    std::uint16_t count = 0;   // number of combinations
};

// The combinations of (sum, length); sums outside 0..45 and lengths outside 0..9 have none.
CombinationSet CombinationsOf(int sum, int length);

// Sets comboImpossible and rewrites comboMask for (sum, length): "9" then one character per
// digit, "1" when the digit occurs in no combination. No combination at all: comboImpossible 1
// and nothing excluded.
void LookupCombination(PuzzleState& state, int sum, int length);

// The digits whose flags in the cell are 0.
std::uint16_t CandidateDigits(const Cell& cell);

// The digits that the current comboMask rules out.
std::uint16_t ComboMaskDigits(const PuzzleState& state);

// Rules out, in every cell of the run, the digits that the current comboMask marks.
void ApplyComboMask(PuzzleState& state, int column, int row, int direction);

// Applies the combination lookup to every run whose record waits for it, once per analysis;
// a clue that no combination can make sets status 1 with the error place on the clue.
void InitialRunFilter(PuzzleState& state);

// True when a run with 3 to 7 remaining cells and this remaining sum has at most one
// combination, or has 8 or 9 cells whatever the sum: the runs the hidden-single rule visits.
inline bool WithinSumLimits(int cells, int sum) {
    if (cells == 8 || cells == 9) {
        return true;  // one digit left out at most
    }
    return cells >= 3 && cells <= 7 && digitsets::CombinationCount(cells, sum) <= 1;
}

}  // namespace tallix
