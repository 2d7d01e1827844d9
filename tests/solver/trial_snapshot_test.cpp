// The snapshot a trial step puts back after each assumption.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "solver/analyser/TrialSnapshot.h"

namespace tallix::test {
namespace {

// Saves a board with one ruled-out candidate and emptyCount 42, then changes cells and several
// counters. After the restore, the grid and emptyCount must be as saved. status, comboMask,
// trialRounds, historyCount and errorRow must keep the values written after the save.
TEST(TrialSnapshot, RestoresGridAndEmptyCountButNotStatusOrComboMask) {
    auto state = std::make_unique<Puzzle>();
    ClearBoard(*state);
    state->emptyCount = 42;
    state->grid[3][3].setExcluded(2, 1);
    auto snapshot = std::make_unique<TrialSnapshot>();
    SaveTrialSnapshot(*state, *snapshot);
    // This copy, taken right after the save, is the grid the restore must reproduce byte for byte.
    const auto before = std::make_unique<Puzzle>(*state);
    state->grid[3][3].setDigit(5);
    state->grid[3][3].bytes[10] = 1;  // all eleven bytes come back
    state->grid[0][0].setAcrossClue(9);
    state->trialRounds = 5;
    state->historyCount = 3;
    state->errorRow = 2;
    state->emptyCount = 41;
    state->status = 1;
    std::memcpy(state->comboMask, "9001111111", 10);
    RestoreTrialSnapshot(*snapshot, *state);
    EXPECT_EQ(std::memcmp(state->grid, before->grid, sizeof state->grid), 0);
    EXPECT_EQ(state->emptyCount, 42);
    EXPECT_EQ(state->status, 1);
    EXPECT_EQ(std::memcmp(state->comboMask, "9001111111", 10), 0);
    EXPECT_EQ(state->trialRounds, 5);
    EXPECT_EQ(state->historyCount, 3);
    EXPECT_EQ(state->errorRow, 2);
}

}  // namespace
}  // namespace tallix::test
