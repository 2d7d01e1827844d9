#include "solver/analyser/DigitPlacement.h"

#include "solver/analyser/CombinationLookup.h"
#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

// Walks from the placed cell towards the clue (left or up), ruling the digit out on the way;
// at the first black cell updates its record. True when that run became impossible.
bool WalkToClue(Puzzle& state, Analysis& analysis, int column, int row, Direction direction,
                int digit) {
    int clueColumn = 0;
    int clueRow = 0;
    const bool clueFound = WalkToRunClue(state, column, row, direction, clueColumn, clueRow,
                                         [&](Cell& cell, int, int) { cell.setExcluded(digit, 1); });
    return clueFound &&
           LowerRunRecord(state, analysis, state.grid[clueColumn][clueRow], direction, digit,
                          [&] { ApplyComboMask(state, clueColumn, clueRow, direction); });
}

// Walks from the placed cell away from the clue (right or down) up to the end of the run.
void WalkAwayFromClue(Puzzle& state, int column, int row, Direction direction, int digit) {
    WalkRun(state, column, row, direction,
            [&](Cell& cell, int, int) { cell.setExcluded(digit, 1); });
}

// Non-consecutive variant: rules the digit one apart out of the neighbours.
bool KeepApartFrom(Puzzle& state, int column, int row, int other) {
    return KeepApartFrom(
        state, column, row, other, [](int, int) {},
        [&](int x, int y) { state.grid[x][y].setExcluded(other, 1); });
}

int CandidateCount(const Cell& cell, int& only) {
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

void PlaceDigit(Puzzle& state, Analysis& analysis, int column, int row, int digit) {
    if (!state.inGrid(column, row) || digit < 1 || digit > 9) {
        return;
    }
    analysis.comboImpossible = 0;
    Cell& cell = state.grid[column][row];
    cell.setDigit(digit);
    for (int d = 1; d <= 9; ++d) {
        cell.setExcluded(d, 1);
    }
    const bool acrossImpossible =
        WalkToClue(state, analysis, column, row, Direction::Across, digit);
    WalkAwayFromClue(state, column, row, Direction::Across, digit);
    const bool downImpossible = WalkToClue(state, analysis, column, row, Direction::Down, digit);
    WalkAwayFromClue(state, column, row, Direction::Down, digit);
    analysis.comboImpossible = (acrossImpossible || downImpossible) ? 1 : 0;
    if (analysis.nonConsecutive) {
        if (digit < 9 && !KeepApartFrom(state, column, row, digit + 1)) {
            return;
        }
        if (digit > 1 && !KeepApartFrom(state, column, row, digit - 1)) {
            return;
        }
    }
    --analysis.emptyCount;
    analysis.sweepChanged = 1;
}

void SingleCandidateSweep(Puzzle& state, Analysis& analysis) {
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    for (int x = 1; x < columns; ++x) {
        for (int y = 1; y < rows; ++y) {
            const Cell& cell = state.grid[x][y];
            if (!cell.isEmptyWhite()) {
                continue;
            }
            int only = 0;
            const int count = CandidateCount(cell, only);
            if (count == 1) {
                PlaceDigit(state, analysis, x, y, only);
            }
            if (count == 0 || analysis.comboImpossible == 1) {
                state.status = Status::Contradiction;
                analysis.errorKind = 0;
                analysis.errorColumn = static_cast<std::int16_t>(x);
                analysis.errorRow = static_cast<std::int16_t>(y);
                return;
            }
        }
    }
}

void ApplyHiddenSingle(Puzzle& state, Analysis& analysis, int column, int row,
                       Direction direction) {
    for (int j = 1; j <= 9; ++j) {
        int count = 0;
        Cell* last = nullptr;
        WalkRun(state, column, row, direction, [&](Cell& cell, int, int) {
            if (cell.excluded(j) == 0) {
                ++count;
                last = &cell;
            }
        });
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

void HiddenSingleSweep(Puzzle& state, Analysis& analysis) {
    ForEachClueRun(state, [&](Cell& cell, int x, int y, Direction direction) {
        if (WithinSumLimits(cell.remainingCells(direction), cell.remainingSum(direction))) {
            ApplyHiddenSingle(state, analysis, x, y, direction);
        }
    });
}

}  // namespace tallix
