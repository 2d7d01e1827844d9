// The analyser against a second, plain implementation written from the rules alone: on many
// generated and damaged boards both must leave exactly the same state behind. The analyser's own
// pass-by-pass path is consulted on a difference, to tell which of its two paths is off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/SolverTestSupport.h"
#include "solver_audit/AuditBoards.h"
#include "solver_audit/ReferenceAnalyser.h"
#include "support/SameState.h"

namespace tallix::test {
namespace {

struct Tally {
    int verdicts[8] = {};
};

// AutoSolve and the reference must leave the same state. When they differ, the analyser's
// plain path tells on which side of its fast/plain split the difference lies.
void ExpectSameAsReference(const Puzzle& board, const std::string& label, Tally& tally) {
    auto fast = std::make_unique<Puzzle>(board);
    auto expected = std::make_unique<Puzzle>(board);
    AutoSolve(*fast);
    reference::AutoSolve(*expected);
    ++tally.verdicts[expected->status & 7];
    const ::testing::AssertionResult same = SameState(*fast, *expected, Compared::Analysis);
    if (same) {
        return;
    }
    auto plain = std::make_unique<Puzzle>(board);
    AutoSolvePlain(*plain);
    ADD_FAILURE() << label << ": AutoSolve vs reference, " << same.message()
                  << "; plain path vs reference: "
                  << SameState(*plain, *expected, Compared::Analysis).message();
}

TEST(ReferenceAnalyser, AgreesOnDamagedGeneratedBoards) {
    Tally tally;
    const int boards = BoardCount(150);
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(boards); ++seed) {
        auto board = std::make_unique<Puzzle>();
        DamagedBoard(*board, seed, 12, 12);
        ExpectSameAsReference(*board, "damaged seed " + std::to_string(seed), tally);
        if (HasFailure()) {
            return;
        }
    }
    // The boards reach every verdict.
    EXPECT_GT(tally.verdicts[1], 5);
    EXPECT_GT(tally.verdicts[2], 5);
    EXPECT_GT(tally.verdicts[7], 5);
}

TEST(ReferenceAnalyser, AgreesOnVariedBoardsWithJunkAndOddSizes) {
    Tally tally;
    const int boards = BoardCount(100);
    for (std::uint32_t seed = 20000; seed < 20000u + boards; ++seed) {
        auto board = std::make_unique<Puzzle>();
        test::VariedBoard(*board, seed, 11, 11);
        ExpectSameAsReference(*board, "varied seed " + std::to_string(seed), tally);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace tallix::test
