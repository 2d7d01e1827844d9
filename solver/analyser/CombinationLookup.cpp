#include "solver/analyser/CombinationLookup.h"

#include "solver/runs/RunTables.h"

namespace tallix {

void LookupCombination(Puzzle& state, Analysis& analysis, int sum, int length) {
    const CombinationSet& set = CombinationsOf(sum, length);
    analysis.comboImpossible = set.exists ? 0 : 1;
    state.comboMask[0] = '9';
    for (int d = 1; d <= 9; ++d) {
        const bool ruledOut = set.exists && (set.digits & DigitBit(d)) == 0;
        state.comboMask[d] = ruledOut ? '1' : '0';
    }
}

void InitialRunFilter(Puzzle& state, Analysis& analysis) {
    ForEachClueRun(state, [&](Cell& cell, int x, int y, Direction direction) {
        if (cell.dirty(direction) != 1) {
            return;
        }
        LookupCombination(state, analysis, cell.remainingSum(direction),
                          cell.remainingCells(direction));
        if (analysis.comboImpossible == 1) {
            state.status = Status::Contradiction;
            analysis.errorKind = static_cast<std::int16_t>(direction);
            analysis.errorColumn = static_cast<std::int16_t>(x);
            analysis.errorRow = static_cast<std::int16_t>(y);
        }
        ApplyComboMask(state, x, y, direction);
        cell.dirty(direction) = 0;
    });
}

}  // namespace tallix
