/*
 * Applies the combination rule through a precomputed table. The rule counts, for each digit, the
 * cells of a run that still allow it, and for each digit allowed nowhere it takes from the table
 * the digits that lose their last combination, then excludes those in every cell of the run. Each
 * new exclusion raises sweepChanged, so the analyser knows to sweep again.
 */
#include "solver/analyser/CombinationSweep.h"

#include "solver/runs/RunTables.h"

namespace tallix {
std::uint16_t CombinationRuleExclusions(int cells, int sum, int missingDigit) {
    // Out-of-range arguments return 0 before the table is read, so it is only indexed with 2..7
    // cells, a sum of 0..kMaxSum and a digit of 1..9.
    if (!CombinationRuleVisits(cells) || sum < 0 || sum > digitsets::kMaxSum || missingDigit < 1 ||
        missingDigit > 9) {
        return 0;
    }
    return digitsets::kTables.ruleExclusions[cells][sum][missingDigit];
}

void ExcludeInRun(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit,
                  Direction direction) {
    WalkRun(puzzle, column, row, direction, [&](Cell& cell, int, int) {
        // Only a flag going from 0 to 1 raises sweepChanged, so repeating the rule on a settled
        // run reports no change.
        if (cell.excluded(digit) == 0) {
            cell.setExcluded(digit, 1);
            analysis.sweepChanged = 1;
        }
    });
}

int CountInRun(Puzzle& puzzle, int column, int row, int digit, Direction direction) {
    int count = 0;
    WalkRun(puzzle, column, row, direction, [&](Cell& cell, int, int) {
        if (cell.excluded(digit) == 0) {
            ++count;
        }
    });
    return count;
}

void ApplyCombinationRule(Puzzle& puzzle, Analysis& analysis, int column, int row,
                          Direction direction) {
    const Cell& clue = puzzle.grid[column][row];
    const int sum = clue.remainingSum(direction);
    const int cells = clue.remainingCells(direction);
    int count[10] = {};
    for (int d = 1; d <= 9; ++d) {
        count[d] = CountInRun(puzzle, column, row, d, direction);
    }
    // The counts are taken first; a run whose remaining cells fall outside 2..7 then returns
    // without excluding anything.
    if (!CombinationRuleVisits(cells)) {
        return;
    }
    // The counts are fixed before any exclusion, so if, say, 3 and 7 are allowed nowhere, the
    // exclusions for both are applied in turn without recounting.
    for (int missing = 1; missing <= 9; ++missing) {
        if (count[missing] != 0) {
            continue;
        }
        const std::uint16_t excluded = CombinationRuleExclusions(cells, sum, missing);
        for (int d = 1; d <= 9; ++d) {
            if (excluded & DigitBit(d)) {
                ExcludeInRun(puzzle, analysis, column, row, d, direction);
            }
        }
    }
}

void CombinationSweep(Puzzle& puzzle, Analysis& analysis) {
    ForEachClueRun(puzzle, [&](Cell& cell, int x, int y, Direction direction) {
        if (CombinationRuleVisits(cell.remainingCells(direction))) {
            ApplyCombinationRule(puzzle, analysis, x, y, direction);
        }
    });
}

}  // namespace tallix
