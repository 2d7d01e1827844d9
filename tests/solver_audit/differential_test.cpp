// The analyser against a second, plain implementation written from the rules alone: on many
// generated and damaged boards both must leave exactly the same state behind, and so must the
// analyser's own pass-by-pass path.
#include <gtest/gtest.h>

#include <memory>

#include "solver/AutoSolve.h"
#include "solver/SolverDriver.h"
#include "solver/SolverTestSupport.h"
#include "solver_audit/AuditBoards.h"
#include "solver_audit/ReferenceAnalyser.h"

namespace tallix {
namespace {

struct Tally {
    int verdicts[8] = {};
    int boards = 0;
};

void ExpectAllThreeAgree(const PuzzleState& board, const std::string& label, Tally& tally) {
    auto fast = std::make_unique<PuzzleState>(board);
    auto plain = std::make_unique<PuzzleState>(board);
    auto expected = std::make_unique<PuzzleState>(board);
    AutoSolve(*fast);
    AutoSolvePlain(*plain);
    reference::AutoSolve(*expected);
    EXPECT_TRUE(audit::SameState(*plain, *expected)) << "plain path, " << label;
    EXPECT_TRUE(audit::SameState(*fast, *expected)) << "AutoSolve, " << label;
    ++tally.verdicts[expected->status & 7];
    ++tally.boards;
}

TEST(ReferenceAnalyser, AgreesOnDamagedGeneratedBoards) {
    Tally tally;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        auto board = std::make_unique<PuzzleState>();
        audit::DamagedBoard(*board, seed, 12, 12);
        ExpectAllThreeAgree(*board, "damaged seed " + std::to_string(seed), tally);
        if (HasFailure()) {
            return;
        }
    }
    // The boards reach every verdict.
    EXPECT_GT(tally.verdicts[1], 10);
    EXPECT_GT(tally.verdicts[2], 10);
    EXPECT_GT(tally.verdicts[7], 10);
}

TEST(ReferenceAnalyser, AgreesOnVariedBoardsWithJunkAndOddSizes) {
    Tally tally;
    for (std::uint32_t seed = 20000; seed < 20300; ++seed) {
        auto board = std::make_unique<PuzzleState>();
        testkit::VariedBoard(*board, seed, 11, 11);
        ExpectAllThreeAgree(*board, "varied seed " + std::to_string(seed), tally);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace tallix
