#include "solver/analyser/DigitPlacement.h"

#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

// Walks from the placed cell towards the clue (left or up), ruling the digit out on the way;
// at the first black cell updates its record. True when that run became impossible.
bool WalkToClue(PuzzleState& state, int column, int row, int direction, int digit) {
    int clueColumn = 0;
    int clueRow = 0;
    const bool clueFound = WalkToRunClue(state, column, row, direction, clueColumn, clueRow,
                                         [&](Cell& cell, int, int) { cell.setExcluded(digit, 1); });
    return clueFound &&
           LowerRunRecord(state, state.grid[clueColumn][clueRow], direction, digit,
                          [&] { ApplyComboMask(state, clueColumn, clueRow, direction); });
}

// Walks from the placed cell away from the clue (right or down) up to the end of the run.
void WalkAwayFromClue(PuzzleState& state, int column, int row, int direction, int digit) {
    WalkRun(state, column, row, direction,
            [&](Cell& cell, int, int) { cell.setExcluded(digit, 1); });
}

// Non-consecutive variant: rules the digit one apart out of the neighbours.
bool KeepApartFrom(PuzzleState& state, int column, int row, int other) {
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

void PlaceDigit(PuzzleState& state, int column, int row, int digit) {
    if (!state.inGrid(column, row) || digit < 1 || digit > 9) {
        return;
    }
    state.comboImpossible = 0;
    Cell& cell = state.grid[column][row];
    cell.setDigit(digit);
    for (int d = 1; d <= 9; ++d) {
        cell.setExcluded(d, 1);
    }
    const bool acrossImpossible = WalkToClue(state, column, row, kAcross, digit);
    WalkAwayFromClue(state, column, row, kAcross, digit);
    const bool downImpossible = WalkToClue(state, column, row, kDown, digit);
    WalkAwayFromClue(state, column, row, kDown, digit);
    state.comboImpossible = (acrossImpossible || downImpossible) ? 1 : 0;
    if (state.nonConsecutive == 1) {
        if (digit < 9 && !KeepApartFrom(state, column, row, digit + 1)) {
            return;
        }
        if (digit > 1 && !KeepApartFrom(state, column, row, digit - 1)) {
            return;
        }
    }
    --state.emptyCount;
    state.sweepChanged = 1;
}

void SingleCandidateSweep(PuzzleState& state) {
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
                PlaceDigit(state, x, y, only);
            }
            if (count == 0 || state.comboImpossible == 1) {
                state.status = 1;
                state.errorKind = 0;
                state.errorColumn = static_cast<std::int16_t>(x);
                state.errorRow = static_cast<std::int16_t>(y);
                return;
            }
        }
    }
}

void ApplyHiddenSingle(PuzzleState& state, int column, int row, int direction) {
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
                state.sweepChanged = 1;
            }
        }
    }
}

void HiddenSingleSweep(PuzzleState& state) {
    ForEachClueRun(state, [&](Cell& cell, int x, int y, int direction) {
        if (WithinSumLimits(cell.remainingCells(direction), cell.remainingSum(direction))) {
            ApplyHiddenSingle(state, x, y, direction);
        }
    });
}

}  // namespace tallix
