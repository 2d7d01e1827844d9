/*
 * Places digits and derives singles on the puzzle's own cells. A placement fills the cell and
 * excludes all its flags. It excludes the digit along both runs and lowers each clue's record. The
 * lookup is then redone and the rest of the run re-filtered. The single-candidate sweep calls
 * PlaceDigit for each cell left with one digit. The hidden-single rule narrows a cell to the one
 * digit only it still allows, leaving the placement to a later single-candidate sweep.
 */
#include "solver/analyser/DigitPlacement.h"

#include "solver/analyser/CombinationLookup.h"
#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

// Walks from the placed cell towards the clue (left or up), ruling the digit out on the way;
// at the first black cell updates its record. True when that run became impossible.
bool WalkToClue(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction,
                int digit) {
    // If no clue is found, the record is never lowered and that direction counts as still
    // possible.
    int clueColumn = 0;
    int clueRow = 0;
    const bool clueFound = WalkToRunClue(puzzle, column, row, direction, clueColumn, clueRow,
                                         [&](Cell& cell, int, int) { cell.setExcluded(digit, 1); });
    // The && short-circuits: without a clue cell there is no record to lower.
    return clueFound &&
           LowerRunRecord(puzzle, analysis, puzzle.grid[clueColumn][clueRow], direction, digit,
                          [&] { ApplyComboMask(puzzle, clueColumn, clueRow, direction); });
}

// Walks from the placed cell away from the clue (right or down) up to the end of the run.
void WalkAwayFromClue(Puzzle& puzzle, int column, int row, Direction direction, int digit) {
    // Here the placed cell's flags are already all 1, so only the cells around it change.
    WalkRun(puzzle, column, row, direction,
            [&](Cell& cell, int, int) { cell.setExcluded(digit, 1); });
}

// Non-consecutive variant: rules the digit one apart out of the neighbours.
bool KeepApartFrom(Puzzle& puzzle, int column, int row, int other) {
    // Nothing needs noting on a read here, and exclusion sets the flag directly.
    return KeepApartFrom(
        puzzle, column, row, other, [](int, int) {},
        [&](int x, int y) { puzzle.grid[x][y].setExcluded(other, 1); });
}

int CandidateCount(const Cell& cell, int& only) {
    // only ends as the highest allowed digit, so it is meaningful only when the count is 1. For
    // example, flags allowing only 4 give a count of 1 and only 4.
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (cell.excluded(d) == 0) {
            ++count;
            only = d;
        }
    }
    return count;
}

}  // namespace

void PlaceDigit(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit) {
    // Bad input returns before comboImpossible or any cell is touched.
    if (!puzzle.inGrid(column, row) || digit < 1 || digit > 9) {
        return;
    }
    analysis.comboImpossible = 0;
    Cell& cell = puzzle.grid[column][row];
    cell.setDigit(digit);
    // With all nine flags at 1, the filled cell offers no candidate to any later count or sweep.
    for (int d = 1; d <= 9; ++d) {
        cell.setExcluded(d, 1);
    }
    const bool acrossImpossible =
        WalkToClue(puzzle, analysis, column, row, Direction::Across, digit);
    WalkAwayFromClue(puzzle, column, row, Direction::Across, digit);
    const bool downImpossible = WalkToClue(puzzle, analysis, column, row, Direction::Down, digit);
    WalkAwayFromClue(puzzle, column, row, Direction::Down, digit);
    // The two results are kept apart because the down lookup overwrites the comboImpossible left
    // by the across one.
    analysis.comboImpossible = (acrossImpossible || downImpossible) ? 1 : 0;
    if (analysis.nonConsecutive) {
        // Higher neighbour first. Returning here skips the emptyCount and sweepChanged updates
        // below.
        if (digit < 9 && !KeepApartFrom(puzzle, column, row, digit + 1)) {
            return;
        }
        if (digit > 1 && !KeepApartFrom(puzzle, column, row, digit - 1)) {
            return;
        }
    }
    --analysis.emptyCount;
    analysis.sweepChanged = 1;
}

void SingleCandidateSweep(Puzzle& puzzle, Analysis& analysis) {
    const int columns = BoardColumns(puzzle);
    const int rows = BoardRows(puzzle);
    // Column 0 and row 0 are not scanned. The order is columns from the left and each column from
    // the top.
    for (int x = 1; x < columns; ++x) {
        for (int y = 1; y < rows; ++y) {
            const Cell& cell = puzzle.grid[x][y];
            if (!cell.isEmptyWhite()) {
                continue;
            }
            int only = 0;
            const int count = CandidateCount(cell, only);
            // For example, a cell allowing only 5 gets 5 placed. If that leaves a run with no
            // combination, this cell becomes the error place.
            if (count == 1) {
                PlaceDigit(puzzle, analysis, x, y, only);
            }
            // A comboImpossible already raised before the sweep is reported at the first open cell
            // reached.
            if (count == 0 || analysis.comboImpossible == 1) {
                puzzle.status = Status::Contradiction;
                analysis.setErrorPlace(CellPlace(x, y));
                return;
            }
        }
    }
}

void ApplyHiddenSingle(Puzzle& puzzle, Analysis& analysis, int column, int row,
                       Direction direction) {
    // For each digit, count the cells still allowing it; last ends on the single one when the
    // count is 1.
    for (int j = 1; j <= 9; ++j) {
        int count = 0;
        Cell* last = nullptr;
        WalkRun(puzzle, column, row, direction, [&](Cell& cell, int, int) {
            if (cell.excluded(j) == 0) {
                ++count;
                last = &cell;
            }
        });
        // For example, if only the third cell of a run allows 6 and it holds {2,6,8}, it is cut to
        // {6}; the single-candidate sweep places it later.
        if (count != 1) {
            continue;
        }
        for (int k = 1; k <= 9; ++k) {
            if (k != j && last->excluded(k) == 0) {
                last->setExcluded(k, 1);
                analysis.sweepChanged = 1;
            }
        }
    }
}

void HiddenSingleSweep(Puzzle& puzzle, Analysis& analysis) {
    ForEachClueRun(puzzle, [&](Cell& cell, int x, int y, Direction direction) {
        // Runs outside these limits are skipped, and their cells keep their other candidates.
        if (WithinSumLimits(cell.remainingCells(direction), cell.remainingSum(direction))) {
            ApplyHiddenSingle(puzzle, analysis, x, y, direction);
        }
    });
}

}  // namespace tallix
