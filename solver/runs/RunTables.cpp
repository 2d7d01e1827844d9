#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

constexpr int kMaxSum = 45;
constexpr int kMaxLength = 9;

// Built by the compiler: the analyser consults it from its first step on.
struct CombinationTable {
    CombinationSet sets[kMaxSum + 1][kMaxLength + 1] = {};

    constexpr CombinationTable() {
        for (unsigned subset = 0; subset < 512; ++subset) {
            int sum = 0;
            int length = 0;
            for (int d = 1; d <= 9; ++d) {
                if (subset & (1u << (d - 1))) {
                    sum += d;
                    ++length;
                }
            }
            CombinationSet& set = sets[sum][length];
            set.exists = true;
            set.digits = static_cast<std::uint16_t>(set.digits | (subset << 1));
            ++set.count;
        }
    }
};

constexpr CombinationTable kCombinations;

}  // namespace

int RunLength(Puzzle& state, int column, int row, Direction direction) {
    int length = 0;
    WalkRun(state, column, row, direction, [&](Cell&, int, int) { ++length; });
    return length;
}

const CombinationSet& CombinationsOf(int sum, int length) {
    static constexpr CombinationSet kNone;
    if (sum < 0 || sum > kMaxSum || length < 0 || length > kMaxLength) {
        return kNone;
    }
    return kCombinations.sets[sum][length];
}

std::uint16_t ComboMaskDigits(const Puzzle& state) {
    std::uint16_t digits = 0;
    for (int d = 1; d <= 9; ++d) {
        if (state.comboMask[d] == '1') {
            digits = static_cast<std::uint16_t>(digits | DigitBit(d));
        }
    }
    return digits;
}

void ApplyComboMask(Puzzle& state, int column, int row, Direction direction) {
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

bool WithinSumLimits(int cells, int sum) {
    switch (cells) {
        case 9:
        case 8:
            return true;
        case 7:
            return sum <= 29 || sum >= 41;
        case 6:
            return sum <= 22 || sum >= 38;
        case 5:
            return sum <= 16 || sum >= 34;
        case 4:
            return sum <= 11 || sum >= 29;
        case 3:
            return sum <= 7 || sum >= 23;
        default:
            return false;
    }
}

}  // namespace tallix
