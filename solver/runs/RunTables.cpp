#include "solver/runs/RunTables.h"

namespace tallix {

int RunLength(PuzzleState& state, int column, int row, int direction) {
    int length = 0;
    WalkRun(state, column, row, direction, [&](Cell&, int, int) { ++length; });
    return length;
}

CombinationSet CombinationsOf(int sum, int length) {
    CombinationSet set;
    set.count = static_cast<std::uint16_t>(digitsets::CombinationCount(length, sum));
    set.exists = set.count > 0;
    set.digits = digitsets::CombinationDigits(length, sum);
    return set;
}

void LookupCombination(PuzzleState& state, int sum, int length) {
    const CombinationSet set = CombinationsOf(sum, length);
    state.comboImpossible = set.exists ? 0 : 1;
    state.comboMask[0] = '9';
    for (int d = 1; d <= 9; ++d) {
        const bool ruledOut = set.exists && (set.digits & DigitBit(d)) == 0;
        state.comboMask[d] = ruledOut ? '1' : '0';
    }
}

std::uint16_t CandidateDigits(const Cell& cell) {
    std::uint16_t digits = 0;
    for (int d = 1; d <= 9; ++d) {
        if (cell.excluded(d) == 0) {
            digits = static_cast<std::uint16_t>(digits | DigitBit(d));
        }
    }
    return digits;
}

std::uint16_t ComboMaskDigits(const PuzzleState& state) {
    std::uint16_t digits = 0;
    for (int d = 1; d <= 9; ++d) {
        if (state.comboMask[d] == '1') {
            digits = static_cast<std::uint16_t>(digits | DigitBit(d));
        }
    }
    return digits;
}

void ApplyComboMask(PuzzleState& state, int column, int row, int direction) {
    const std::uint16_t ruledOut = ComboMaskDigits(state);
    if (ruledOut == 0) {
        return;
    }
    WalkRun(state, column, row, direction, [&](Cell& cell, int, int) {
        for (int d = 1; d <= 9; ++d) {
            if (ruledOut & DigitBit(d)) {
                cell.setExcluded(d, 1);
            }
        }
    });
}

void InitialRunFilter(PuzzleState& state) {
    ForEachClueRun(state, [&](Cell& cell, int x, int y, int direction) {
        if (cell.dirty(direction) != 1) {
            return;
        }
        LookupCombination(state, cell.remainingSum(direction), cell.remainingCells(direction));
        if (state.comboImpossible == 1) {
            state.status = 1;
            state.errorKind = static_cast<std::int16_t>(direction);
            state.errorColumn = static_cast<std::int16_t>(x);
            state.errorRow = static_cast<std::int16_t>(y);
        }
        ApplyComboMask(state, x, y, direction);
        cell.dirty(direction) = 0;
    });
}

}  // namespace tallix
