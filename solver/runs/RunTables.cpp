/*
 * Small helpers over runs and cells: a run's length by walking it, a combination summary read from
 * the digit-set tables, a cell's candidates from its exclusion flags, and the puzzle's comboMask
 * read as a digit set and applied to a run.
 */
#include "solver/runs/RunTables.h"

namespace tallix {

int RunLength(Puzzle& puzzle, int column, int row, Direction direction) {
    int length = 0;
    WalkRun(puzzle, column, row, direction, [&](Cell&, int, int) { ++length; });
    return length;
}

CombinationSet CombinationsOf(int sum, int length) {
    CombinationSet set;
    set.count = static_cast<std::uint16_t>(digitsets::CombinationCount(length, sum));
    // exists simply follows count, so sums or lengths out of range give no combinations and no
    // digits.
    set.exists = set.count > 0;
    set.digits = digitsets::CombinationDigits(length, sum);
    return set;
}

std::uint16_t CandidateDigits(const Cell& cell) {
    std::uint16_t digits = 0;
    for (int d = 1; d <= 9; ++d) {
        // A digit counts as a candidate exactly when its exclusion flag is 0.
        if (cell.excluded(d) == 0) {
            digits = static_cast<std::uint16_t>(digits | DigitBit(d));
        }
    }
    return digits;
}

std::uint16_t ComboMaskDigits(const Puzzle& puzzle) {
    std::uint16_t digits = 0;
    for (int d = 1; d <= 9; ++d) {
        // Only the character '1' at positions 1..9 marks a digit; any other character leaves it
        // open.
        if (puzzle.comboMask[d] == '1') {
            digits = static_cast<std::uint16_t>(digits | DigitBit(d));
        }
    }
    return digits;
}

void ApplyComboMask(Puzzle& puzzle, int column, int row, Direction direction) {
    const std::uint16_t ruledOut = ComboMaskDigits(puzzle);
    // When no digit is marked, the run's cells are left untouched.
    if (ruledOut == 0) {
        return;
    }
    WalkRun(puzzle, column, row, direction, [&](Cell& cell, int, int) {
        for (int d = 1; d <= 9; ++d) {
            if (ruledOut & DigitBit(d)) {
                // Flags are only ever set here, never cleared, so exclusions made earlier remain.
                cell.setExcluded(d, 1);
            }
        }
    });
}

}  // namespace tallix
