// The one state comparer of the tests: every field of the puzzle state.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "model/PuzzleState.h"

namespace tallix::test {

// Every field of the two states, so that a difference names the field.
inline void ExpectSameState(const PuzzleState& a, const PuzzleState& b) {
#define TALLIX_EXPECT_FIELD(f) EXPECT_EQ(a.f, b.f) << #f
    TALLIX_EXPECT_FIELD(mode);
    TALLIX_EXPECT_FIELD(paintStage);
    TALLIX_EXPECT_FIELD(width);
    TALLIX_EXPECT_FIELD(height);
    TALLIX_EXPECT_FIELD(selectedNumber);
    TALLIX_EXPECT_FIELD(status);
    TALLIX_EXPECT_FIELD(comboImpossible);
    TALLIX_EXPECT_FIELD(historyCount);
    TALLIX_EXPECT_FIELD(nonConsecutive);
    TALLIX_EXPECT_FIELD(sweepChanged);
    TALLIX_EXPECT_FIELD(trialRounds);
    TALLIX_EXPECT_FIELD(messageNumber);
    TALLIX_EXPECT_FIELD(emptyCount);
    TALLIX_EXPECT_FIELD(errorColumn);
    TALLIX_EXPECT_FIELD(errorRow);
    TALLIX_EXPECT_FIELD(errorKind);
#undef TALLIX_EXPECT_FIELD
    EXPECT_EQ(std::memcmp(a.comboMask, b.comboMask, sizeof a.comboMask), 0) << "comboMask";
    EXPECT_EQ(std::memcmp(a.historyValue, b.historyValue, sizeof a.historyValue), 0);
    EXPECT_EQ(std::memcmp(a.historyColumn, b.historyColumn, sizeof a.historyColumn), 0);
    EXPECT_EQ(std::memcmp(a.historyRow, b.historyRow, sizeof a.historyRow), 0);
    EXPECT_EQ(std::memcmp(a.grid, b.grid, sizeof a.grid), 0) << "grid";
}

}  // namespace tallix::test
