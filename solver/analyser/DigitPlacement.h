// Placing a digit with all its consequences, and the two single rules built on it.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"
#include "solver/analyser/CombinationLookup.h"

namespace tallix {

// Writes the digit into the empty white cell, rules it out in the rest of both runs, brings both
// run records up to date and re-filters their remaining cells; in the non-consecutive variant
// the neighbouring digits leave the four neighbours. comboImpossible says whether a run of the
// cell can no longer be completed. A neighbour that already holds a digit one apart sets status
// 1 and ends the placement at once (emptyCount and sweepChanged then stay as they were).
void PlaceDigit(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit);

// Lowers the run record of a clue cell by a digit placed in its run; while a sum is left, looks
// the combinations of the rest up again and re-filters the run's cells with them
// (applyLookup()). True when the run can no longer be completed.
template <typename ApplyLookup>
bool LowerRunRecord(Puzzle& puzzle, Analysis& analysis, Cell& clue, Direction direction, int digit,
                    ApplyLookup&& applyLookup) {
    clue.remainingSum(direction) = static_cast<std::int8_t>(clue.remainingSum(direction) - digit);
    clue.remainingCells(direction) = static_cast<std::int8_t>(clue.remainingCells(direction) - 1);
    const int sum = clue.remainingSum(direction);
    const int cells = clue.remainingCells(direction);
    bool impossible = sum < 0 || cells < 0;
    if (sum > 0) {
        LookupCombination(puzzle, analysis, sum, cells);
        applyLookup();
        impossible = impossible || analysis.comboImpossible == 1;
    }
    return impossible;
}

// The non-consecutive rule after a digit is placed in (column, row): `other`, a digit one apart
// from it, stands in none of the four neighbours (above, left, below, right; those outside the
// grid are skipped). False, with status 1, when a neighbour holds it already; otherwise
// exclude(x, y) rules it out of every empty neighbour. read(x, y) is told of each neighbour
// before it is looked at.
template <typename Read, typename Exclude>
bool KeepApartFrom(Puzzle& puzzle, int column, int row, int other, Read&& read, Exclude&& exclude) {
    constexpr int kDx[4] = {0, -1, 0, 1};
    constexpr int kDy[4] = {-1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        const int x = column + kDx[i];
        const int y = row + kDy[i];
        if (!puzzle.inGrid(x, y)) {
            continue;
        }
        read(x, y);
        if (puzzle.grid[x][y].content() == kDigitBase + other) {
            puzzle.status = Status::Contradiction;
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const int x = column + kDx[i];
        const int y = row + kDy[i];
        if (puzzle.inGrid(x, y) && puzzle.grid[x][y].isEmptyWhite()) {
            exclude(x, y);
        }
    }
    return true;
}

// Gives every empty cell with a single candidate its digit; stops with status 1 at the first
// empty cell that has none left or at which comboImpossible is raised.
void SingleCandidateSweep(Puzzle& puzzle, Analysis& analysis);

// In the run, a digit that only one cell still allows becomes that cell's only candidate.
void ApplyHiddenSingle(Puzzle& puzzle, Analysis& analysis, int column, int row,
                       Direction direction);

// The hidden-single rule on every run whose remaining digits form a single combination.
void HiddenSingleSweep(Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix
