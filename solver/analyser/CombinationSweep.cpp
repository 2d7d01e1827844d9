#include "solver/analyser/CombinationSweep.h"

#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

constexpr int kMinCells = 2;
constexpr int kMaxCells = 7;
constexpr int kMaxSum = 45;

// For every (cells, sum, missing digit): the digits that occur in a combination of the pair
// but in none of those that avoid the missing digit. Built by the compiler from the 512 digit
// sets, so that the first analysis of a process costs no more than the next.
struct ExclusionTable {
    std::uint16_t excluded[kMaxCells + 1][kMaxSum + 1][10] = {};

    constexpr ExclusionTable() {
        std::uint16_t all[kMaxCells + 1][kMaxSum + 1] = {};
        std::uint16_t survivors[kMaxCells + 1][kMaxSum + 1][10] = {};
        bool anyAll[kMaxCells + 1][kMaxSum + 1] = {};
        bool anySurvivor[kMaxCells + 1][kMaxSum + 1][10] = {};
        for (unsigned subset = 0; subset < 512; ++subset) {
            int sum = 0;
            int cells = 0;
            for (int d = 1; d <= 9; ++d) {
                if (subset & (1u << (d - 1))) {
                    sum += d;
                    ++cells;
                }
            }
            if (cells < kMinCells || cells > kMaxCells) {
                continue;
            }
            const auto digits = static_cast<std::uint16_t>(subset << 1);
            anyAll[cells][sum] = true;
            all[cells][sum] = static_cast<std::uint16_t>(all[cells][sum] | digits);
            for (int missing = 1; missing <= 9; ++missing) {
                if ((digits & (1u << missing)) == 0) {
                    anySurvivor[cells][sum][missing] = true;
                    survivors[cells][sum][missing] =
                        static_cast<std::uint16_t>(survivors[cells][sum][missing] | digits);
                }
            }
        }
        for (int cells = kMinCells; cells <= kMaxCells; ++cells) {
            for (int sum = 0; sum <= kMaxSum; ++sum) {
                for (int missing = 1; missing <= 9; ++missing) {
                    if (anyAll[cells][sum] && anySurvivor[cells][sum][missing]) {
                        excluded[cells][sum][missing] = static_cast<std::uint16_t>(
                            all[cells][sum] & ~survivors[cells][sum][missing] & ~(1u << missing));
                    }
                }
            }
        }
    }
};

constexpr ExclusionTable kExclusions;

}  // namespace

std::uint16_t CombinationRuleExclusions(int cells, int sum, int missingDigit) {
    if (cells < kMinCells || cells > kMaxCells || sum < 0 || sum > kMaxSum || missingDigit < 1 ||
        missingDigit > 9) {
        return 0;
    }
    return kExclusions.excluded[cells][sum][missingDigit];
}

void ExcludeInRun(Puzzle& state, Analysis& analysis, int column, int row, int digit,
                  Direction direction) {
    WalkRun(state, column, row, direction, [&](Cell& cell, int, int) {
        if (cell.excluded(digit) == 0) {
            cell.setExcluded(digit, 1);
            analysis.sweepChanged = 1;
        }
    });
}

int CountInRun(Puzzle& state, int column, int row, int digit, Direction direction) {
    int count = 0;
    WalkRun(state, column, row, direction, [&](Cell& cell, int, int) {
        if (cell.excluded(digit) == 0) {
            ++count;
        }
    });
    return count;
}

void ApplyCombinationRule(Puzzle& state, Analysis& analysis, int column, int row,
                          Direction direction) {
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
    for (int missing = 1; missing <= 9; ++missing) {
        if (count[missing] != 0) {
            continue;
        }
        const std::uint16_t excluded = CombinationRuleExclusions(cells, sum, missing);
        for (int d = 1; d <= 9; ++d) {
            if (excluded & DigitBit(d)) {
                ExcludeInRun(state, analysis, column, row, d, direction);
            }
        }
    }
}

void CombinationSweep(Puzzle& state, Analysis& analysis) {
    ForEachClueRun(state, [&](Cell& cell, int x, int y, Direction direction) {
        const int cells = cell.remainingCells(direction);
        if (cells >= kMinCells && cells <= kMaxCells) {
            ApplyCombinationRule(state, analysis, x, y, direction);
        }
    });
}

}  // namespace tallix
