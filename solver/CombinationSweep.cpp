/*
 * Narrows candidates in clue runs by the combination rule. A table built once on first use gives,
 * for each run length, sum and digit no cell of the run can still hold, the digits found only in
 * combinations containing that digit; those are excluded from the whole run. The sweep visits each
 * clue run with two to seven open cells and sets sweepChanged whenever it excludes something.
 */
#include "solver/CombinationSweep.h"

#include "solver/RunTables.h"

namespace tallix {
namespace {

constexpr int kMinCells = 2;
constexpr int kMaxCells = 7;
constexpr int kMaxSum = 45;

// For every (cells, sum, missing digit): the digits that occur in a combination of the pair
// but in none of those that avoid the missing digit.
struct ExclusionTable {
    // Indexed [cells][sum][missing]; a mask has bit d for digit d, since each subset is shifted
    // left by one, and rows for fewer than two cells stay zero.
    std::uint16_t excluded[kMaxCells + 1][kMaxSum + 1][10] = {};

    ExclusionTable() {
        for (int cells = kMinCells; cells <= kMaxCells; ++cells) {
            for (int sum = 0; sum <= kMaxSum; ++sum) {
                for (int missing = 1; missing <= 9; ++missing) {
                    excluded[cells][sum][missing] = Compute(cells, sum, missing);
                }
            }
        }
    }

    static std::uint16_t Compute(int cells, int sum, int missing) {
        bool anyAll = false;
        bool anySurvivor = false;
        std::uint16_t allDigits = 0;
        std::uint16_t survivorDigits = 0;
        for (unsigned subset = 0; subset < 512; ++subset) {
            int subsetSum = 0;
            int length = 0;
            for (int d = 1; d <= 9; ++d) {
                if (subset & (1u << (d - 1))) {
                    subsetSum += d;
                    ++length;
                }
            }
            if (subsetSum != sum || length != cells) {
                continue;
            }
            const auto digits = static_cast<std::uint16_t>(subset << 1);
            anyAll = true;
            allDigits = static_cast<std::uint16_t>(allDigits | digits);
            if ((digits & DigitBit(missing)) == 0) {
                anySurvivor = true;
                survivorDigits = static_cast<std::uint16_t>(survivorDigits | digits);
            }
        }
        // With no combination at all, or none avoiding the missing digit, nothing is excluded
        // here.
        if (!anyAll || !anySurvivor) {
            return 0;
        }
        // Example: 3 cells, sum 9, missing 1: the combinations are 126, 135 and 234; only 234
        // avoids 1, so 5 and 6 are excluded.
        return static_cast<std::uint16_t>(allDigits & ~survivorDigits & ~DigitBit(missing));
    }
};

const ExclusionTable& Exclusions() {
    static const ExclusionTable table;
    return table;
}

}  // namespace

// Any argument outside the table gives 0, so callers need no range check.
std::uint16_t CombinationRuleExclusions(int cells, int sum, int missingDigit) {
    if (cells < kMinCells || cells > kMaxCells || sum < 0 || sum > kMaxSum || missingDigit < 1 ||
        missingDigit > 9) {
        return 0;
    }
    return Exclusions().excluded[cells][sum][missingDigit];
}

void ExcludeInRun(PuzzleState& state, int column, int row, int digit, int direction) {
    // Sets sweepChanged only when a cell actually loses the digit, so repeated calls leave it
    // untouched.
    WalkRun(state, column, row, direction, [&](Cell& cell, int, int) {
        if (cell.excluded(digit) == 0) {
            cell.setExcluded(digit, 1);
            state.sweepChanged = 1;
        }
    });
}

// A count of 0 means no cell of the run can still hold the digit.
int CountInRun(PuzzleState& state, int column, int row, int digit, int direction) {
    int count = 0;
    WalkRun(state, column, row, direction, [&](Cell& cell, int, int) {
        if (cell.excluded(digit) == 0) {
            ++count;
        }
    });
    return count;
}

void ApplyCombinationRule(PuzzleState& state, int column, int row, int direction) {
    const Cell& clue = state.grid[column][row];
    const int sum = clue.remainingSum(direction);
    const int cells = clue.remainingCells(direction);
    int count[10] = {};
    for (int d = 1; d <= 9; ++d) {
        count[d] = CountInRun(state, column, row, d, direction);
    }
    if (cells < kMinCells || cells > kMaxCells) {
        return;
    }
    // Every digit no cell can hold acts as the missing digit; the counts are taken once beforehand
    // and not refreshed between these exclusions.
    for (int missing = 1; missing <= 9; ++missing) {
        if (count[missing] != 0) {
            continue;
        }
        const std::uint16_t excluded = CombinationRuleExclusions(cells, sum, missing);
        for (int d = 1; d <= 9; ++d) {
            if (excluded & DigitBit(d)) {
                ExcludeInRun(state, column, row, d, direction);
            }
        }
    }
}

void CombinationSweep(PuzzleState& state) {
    ForEachClueRun(state, [&](Cell& cell, int x, int y, int direction) {
        const int cells = cell.remainingCells(direction);
        if (cells >= kMinCells && cells <= kMaxCells) {
            ApplyCombinationRule(state, x, y, direction);
        }
    });
}

}  // namespace tallix
