// AutoSolve keeps its working data beside the cells and skips work it can prove useless; the
// plain pass-by-pass analysis is the yardstick. Both must leave exactly the same state behind.
#include <gtest/gtest.h>

#include <memory>

#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/SolverTestSupport.h"

namespace tallix::test {
namespace {

// Builds count boards from consecutive seeds and copies each one before either solver runs, so
// both start from the same state. The two results must match under Compared::Analysis. verdicts
// tallies the low three bits of status, and the values 1, 2 and 7 must each occur at least once.
void ExpectSameAsPlain(std::uint32_t firstSeed, int count, int maxWidth, int maxHeight) {
    int verdicts[8] = {};
    for (std::uint32_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        auto fast = std::make_unique<Puzzle>();
        test::VariedBoard(*fast, seed, maxWidth, maxHeight);
        // The copy is taken before AutoSolve, so the plain analysis starts from the unsolved
        // board.
        auto plain = std::make_unique<Puzzle>(*fast);
        AutoSolve(*fast);
        AutoSolvePlain(*plain);
        ASSERT_TRUE(SameState(*fast, *plain, Compared::Analysis)) << "seed " << seed;
        ++verdicts[fast->status & 7];
    }
    // The boards cover every verdict.
    EXPECT_GT(verdicts[1], 0);
    EXPECT_GT(verdicts[2], 0);
    EXPECT_GT(verdicts[7], 0);
}

TEST(FastAnalysis, MatchesThePlainAnalysisOnSmallVariedBoards) {
    ExpectSameAsPlain(1, 400, 9, 9);
}

TEST(FastAnalysis, MatchesThePlainAnalysisOnMediumVariedBoards) {
    ExpectSameAsPlain(100000, 60, 13, 14);
}

// Two large generated boards; the second one, seed 8, uses the non-consecutive rule.
TEST(FastAnalysis, MatchesThePlainAnalysisOnAFewLargeBoards) {
    for (std::uint32_t seed = 7; seed < 9; ++seed) {
        auto fast = std::make_unique<Puzzle>();
        test::GeneratorOptions options;
        options.width = 25;
        options.height = 35;
        options.blackPercent = 55;
        options.nonConsecutive = seed == 8;
        test::GeneratePuzzle(*fast, seed, options);
        auto plain = std::make_unique<Puzzle>(*fast);
        AutoSolve(*fast);
        AutoSolvePlain(*plain);
        EXPECT_TRUE(SameState(*fast, *plain, Compared::Analysis)) << "seed " << seed;
    }
}

// The copy is solved only after a different board. Anything an earlier AutoSolve call on this
// thread leaves behind must not change the result on the same board.
TEST(FastAnalysis, GivesTheSameResultWhenRunAgainOnTheSameThread) {
    auto first = std::make_unique<Puzzle>();
    test::VariedBoard(*first, 42, 12, 12);
    auto second = std::make_unique<Puzzle>(*first);
    AutoSolve(*first);
    auto other = std::make_unique<Puzzle>();
    test::VariedBoard(*other, 43, 12, 12);
    AutoSolve(*other);
    AutoSolve(*second);
    EXPECT_TRUE(SameState(*first, *second, Compared::Analysis));
}

}  // namespace
}  // namespace tallix::test
