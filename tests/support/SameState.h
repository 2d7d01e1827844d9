// The state comparers of the tests: the puzzle and the analysis, field by field, naming every
// field that differs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix::test {

// The fields a comparison covers.
enum class Compared {
    Everything,
    Analysis,  // what an analysis may touch in the puzzle, with the size and the mode
    Board,     // the mode, the size and the cells
};

inline ::testing::AssertionResult SameState(const Puzzle& a, const Puzzle& b,
                                            Compared what = Compared::Everything) {
    std::string differences;
    auto check = [&](const char* name, long left, long right) {
        if (left != right) {
            differences += std::string(differences.empty() ? "" : "; ") + name + ": " +
                           std::to_string(left) + " vs " + std::to_string(right);
        }
    };
    auto checkArray = [&](const char* name, const auto& left, const auto& right) {
        for (std::size_t i = 0; i < sizeof left / sizeof left[0]; ++i) {
            if (left[i] != right[i]) {
                check((std::string(name) + "[" + std::to_string(i) + "]").c_str(), left[i],
                      right[i]);
                return;  // the first difference of an array is enough
            }
        }
    };
#define TALLIX_CHECK_FIELD(f) check(#f, static_cast<long>(a.f), static_cast<long>(b.f))
    TALLIX_CHECK_FIELD(mode);
    TALLIX_CHECK_FIELD(width);
    TALLIX_CHECK_FIELD(height);
    if (what != Compared::Board) {
        TALLIX_CHECK_FIELD(status);
        TALLIX_CHECK_FIELD(historyCount);
        checkArray("comboMask", a.comboMask, b.comboMask);
    }
    if (what == Compared::Everything) {
        TALLIX_CHECK_FIELD(paintStage);
        TALLIX_CHECK_FIELD(selectedNumber);
        checkArray("historyValue", a.historyValue, b.historyValue);
        checkArray("historyColumn", a.historyColumn, b.historyColumn);
        checkArray("historyRow", a.historyRow, b.historyRow);
    }
#undef TALLIX_CHECK_FIELD
    // The first cell byte that differs.
    bool gridDiffers = false;
    for (int x = 0; x < kGridColumns && !gridDiffers; ++x) {
        for (int y = 0; y < kGridRows && !gridDiffers; ++y) {
            for (int k = 0; k < kCellBytes && !gridDiffers; ++k) {
                gridDiffers = a.grid[x][y].bytes[k] != b.grid[x][y].bytes[k];
                if (gridDiffers) {
                    const std::string name = "grid(" + std::to_string(x) + ", " +
                                             std::to_string(y) + ") byte " + std::to_string(k);
                    check(name.c_str(), a.grid[x][y].bytes[k], b.grid[x][y].bytes[k]);
                }
            }
        }
    }
    if (differences.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differences;
}

// Every field of two analyses: the rules, the scratch and the results.
inline ::testing::AssertionResult SameAnalysis(const Analysis& a, const Analysis& b) {
    std::string differences;
#define TALLIX_CHECK_FIELD(f)                                                     \
    if (a.f != b.f) {                                                             \
        differences += std::string(differences.empty() ? "" : "; ") + #f + ": " + \
                       std::to_string(static_cast<long>(a.f)) + " vs " +          \
                       std::to_string(static_cast<long>(b.f));                    \
    }
    TALLIX_CHECK_FIELD(nonConsecutive);
    TALLIX_CHECK_FIELD(comboImpossible);
    TALLIX_CHECK_FIELD(sweepChanged);
    TALLIX_CHECK_FIELD(trialRounds);
    TALLIX_CHECK_FIELD(emptyCount);
    TALLIX_CHECK_FIELD(errorColumn);
    TALLIX_CHECK_FIELD(errorRow);
    TALLIX_CHECK_FIELD(errorKind);
#undef TALLIX_CHECK_FIELD
    if (differences.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differences;
}

// Every field of the two puzzles.
inline void ExpectSameState(const Puzzle& a, const Puzzle& b) {
    EXPECT_TRUE(SameState(a, b));
}

}  // namespace tallix::test
