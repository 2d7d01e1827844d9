// The snapshot a trial step puts back after each assumption.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/play/BoardOperations.h"
#include "solver/analyser/TrialSnapshot.h"

namespace tallix::test {
namespace {

TEST(TrialSnapshot, RestoresGridAndEmptyCountButNotStatusOrComboMask) {
    auto state = std::make_unique<Puzzle>();
    Analysis analysis;
    ClearBoard(*state);
    analysis.emptyCount = 42;
    state->grid[3][3].setExcluded(2, 1);
    auto snapshot = std::make_unique<TrialSnapshot>();
    SaveTrialSnapshot(*state, analysis, *snapshot);
    const auto before = std::make_unique<Puzzle>(*state);
    state->grid[3][3].setDigit(5);
    state->grid[3][3].bytes[10] = 1;  // all eleven bytes come back
    state->grid[0][0].setAcrossClue(9);
    analysis.trialRounds = 5;
    state->historyCount = 3;
    analysis.errorRow = 2;
    analysis.emptyCount = 41;
    state->status = Status::Contradiction;
    std::memcpy(state->comboMask, "9001111111", 10);
    RestoreTrialSnapshot(*snapshot, *state, analysis);
    EXPECT_EQ(std::memcmp(state->grid, before->grid, sizeof state->grid), 0);
    EXPECT_EQ(analysis.emptyCount, 42);
    EXPECT_EQ(state->status, Status::Contradiction);
    EXPECT_EQ(std::memcmp(state->comboMask, "9001111111", 10), 0);
    EXPECT_EQ(analysis.trialRounds, 5);
    EXPECT_EQ(state->historyCount, 3);
    EXPECT_EQ(analysis.errorRow, 2);
}

}  // namespace
}  // namespace tallix::test
