// The snapshot a trial step puts back after each assumption.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/play/BoardOperations.h"
#include "solver/analyser/TrialSnapshot.h"

namespace tallix::test {
namespace {

TEST(TrialSnapshot, RestoresGridAndEmptyCountButNotStatusOrComboMask) {
    auto puzzle = std::make_unique<Puzzle>();
    Analysis analysis;
    ClearBoard(*puzzle);
    // The snapshot is taken while emptyCount is 42 and (3,3) has 2 ruled out.
    analysis.emptyCount = 42;
    puzzle->grid[3][3].setExcluded(2, 1);
    auto snapshot = std::make_unique<TrialSnapshot>();
    SaveTrialSnapshot(*puzzle, analysis, *snapshot);
    const auto before = std::make_unique<Puzzle>(*puzzle);
    // Everything below is changed after the save; only the grid and emptyCount may come back.
    puzzle->grid[3][3].setDigit(5);
    puzzle->grid[3][3].bytes[10] = 1;  // all eleven bytes come back
    puzzle->grid[0][0].setAcrossClue(9);
    analysis.trialRounds = 5;
    puzzle->historyCount = 3;
    analysis.errorRow = 2;
    analysis.emptyCount = 41;
    puzzle->status = Status::Contradiction;
    std::memcpy(puzzle->comboMask, "9001111111", 10);
    RestoreTrialSnapshot(*snapshot, *puzzle, analysis);
    EXPECT_EQ(std::memcmp(puzzle->grid, before->grid, sizeof puzzle->grid), 0);
    EXPECT_EQ(analysis.emptyCount, 42);
    // The status, the combination text and the other analysis fields keep the values they were
    // changed to.
    EXPECT_EQ(puzzle->status, Status::Contradiction);
    EXPECT_EQ(std::memcmp(puzzle->comboMask, "9001111111", 10), 0);
    EXPECT_EQ(analysis.trialRounds, 5);
    EXPECT_EQ(puzzle->historyCount, 3);
    EXPECT_EQ(analysis.errorRow, 2);
}

}  // namespace
}  // namespace tallix::test
