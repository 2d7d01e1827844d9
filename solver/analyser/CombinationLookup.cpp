/*
 * Turns a run's remaining sum and cell count into excluded digits through the combination tables.
 * The filter applies this once to each run whose record is marked as waiting.
 */
#include "solver/analyser/CombinationLookup.h"

#include "solver/runs/RunTables.h"

namespace tallix {

void LookupCombination(Puzzle& puzzle, Analysis& analysis, int sum, int length) {
    const CombinationSet& set = CombinationsOf(sum, length);
    analysis.comboImpossible = set.exists ? 0 : 1;
    puzzle.comboMask[0] = '9';
    for (int d = 1; d <= 9; ++d) {
        // When no combination exists, every digit stays '0', so the mask rules nothing out and
        // comboImpossible alone carries the verdict.
        const bool ruledOut = set.exists && (set.digits & DigitBit(d)) == 0;
        puzzle.comboMask[d] = ruledOut ? '1' : '0';
    }
}

void InitialRunFilter(Puzzle& puzzle, Analysis& analysis) {
    ForEachClueRun(puzzle, [&](Cell& cell, int x, int y, Direction direction) {
        // Only records marked 1 are filtered. Clearing the mark afterwards means a second call
        // skips them.
        if (cell.dirty(direction) != 1) {
            return;
        }
        LookupCombination(puzzle, analysis, cell.remainingSum(direction),
                          cell.remainingCells(direction));
        if (analysis.comboImpossible == 1) {
            puzzle.status = Status::Contradiction;
            analysis.setErrorPlace({x, y, static_cast<int>(direction)});
        }
        // The mask is applied and the record cleared even after a contradiction, and the walk goes
        // on to the remaining runs.
        ApplyComboMask(puzzle, x, y, direction);
        cell.dirty(direction) = 0;
    });
}

}  // namespace tallix
