// The analyser against a second, plain implementation written from the rules alone: on many
// generated and damaged boards both must leave exactly the same state behind. The analyser's own
// pass-by-pass path is consulted on a difference, to tell which of its two paths is off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "solver/SolverTestSupport.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/audit/AuditBoards.h"
#include "solver/audit/ReferenceAnalyser.h"
#include "support/SameState.h"

namespace tallix::test {
namespace {

struct Tally {
    int verdicts[8] = {};
};

// AutoSolve and the reference must leave the same state. When they differ, the analyser's
// plain path tells on which side of its fast/plain split the difference lies.
void ExpectSameAsReference(const Puzzle& board, const Analysis& before, const std::string& label,
                           Tally& tally) {
    auto fast = std::make_unique<Puzzle>(board);
    auto expected = std::make_unique<Puzzle>(board);
    Analysis fastAnalysis = before;
    Analysis expectedAnalysis = before;
    AutoSolve(*fast, fastAnalysis);
    reference::AutoSolve(*expected, expectedAnalysis);
    ++tally.verdicts[static_cast<int>(expected->status) & 7];
    ::testing::AssertionResult same = SameState(*fast, *expected, Compared::Analysis);
    if (same) {
        same = SameAnalysis(fastAnalysis, expectedAnalysis);
    }
    if (same) {
        return;
    }
    auto plain = std::make_unique<Puzzle>(board);
    Analysis plainAnalysis = before;
    AutoSolvePlain(*plain, plainAnalysis);
    ::testing::AssertionResult plainSame = SameState(*plain, *expected, Compared::Analysis);
    if (plainSame) {
        plainSame = SameAnalysis(plainAnalysis, expectedAnalysis);
    }
    ADD_FAILURE() << label << ": AutoSolve vs reference, " << same.message()
                  << "; plain path vs reference: " << plainSame.message();
}

TEST(ReferenceAnalyser, AgreesOnDamagedGeneratedBoards) {
    Tally tally;
    const int boards = BoardCount(150);
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(boards); ++seed) {
        auto board = std::make_unique<Puzzle>();
        Analysis analysis;
        DamagedBoard(*board, analysis, seed, 12, 12);
        ExpectSameAsReference(*board, analysis, "damaged seed " + std::to_string(seed), tally);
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
        Analysis analysis;
        test::VariedBoard(*board, analysis, seed, 11, 11);
        ExpectSameAsReference(*board, analysis, "varied seed " + std::to_string(seed), tally);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace tallix::test
