// AutoSolve keeps its working data beside the cells and skips work it can prove useless; the
// plain pass-by-pass analysis is the yardstick. Both must leave exactly the same state behind.
#include <gtest/gtest.h>

#include <memory>

#include "solver/SolverTestSupport.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/FastAnalysis.h"
#include "solver/analyser/SolverDriver.h"

namespace tallix::test {
namespace {

// Gives each seed one board and one analysis, copies both before either solver runs, and requires
// the fast and the plain solve to end in identical state and analysis.
void ExpectSameAsPlain(std::uint32_t firstSeed, int count, int maxWidth, int maxHeight) {
    // Tallies final statuses by their low three bits, so the closing checks can show the seeds
    // reached several different outcomes.
    int verdicts[8] = {};
    for (std::uint32_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        auto fast = std::make_unique<Puzzle>();
        Analysis fastAnalysis;
        test::VariedBoard(*fast, fastAnalysis, seed, maxWidth, maxHeight);
        auto plain = std::make_unique<Puzzle>(*fast);
        Analysis plainAnalysis = fastAnalysis;
        AutoSolve(*fast, fastAnalysis);
        AutoSolvePlain(*plain, plainAnalysis);
        // The assertion stops the loop at the first seed that differs, so the reported seed is the
        // first point of divergence.
        ASSERT_TRUE(SameState(*fast, *plain, Compared::Analysis)) << "seed " << seed;
        ASSERT_TRUE(SameAnalysis(fastAnalysis, plainAnalysis)) << "seed " << seed;
        ++verdicts[static_cast<int>(fast->status) & 7];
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

// Two generated 25 by 35 boards at 55 percent black, the second in the non-consecutive variant.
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
        Analysis fastAnalysis;
        // The variant flag is set before the analysis is copied, so both solvers run under the
        // same rules.
        fastAnalysis.nonConsecutive = options.nonConsecutive;
        Analysis plainAnalysis = fastAnalysis;
        AutoSolve(*fast, fastAnalysis);
        AutoSolvePlain(*plain, plainAnalysis);
        EXPECT_TRUE(SameState(*fast, *plain, Compared::Analysis)) << "seed " << seed;
        EXPECT_TRUE(SameAnalysis(fastAnalysis, plainAnalysis)) << "seed " << seed;
    }
}

// A different board is solved between the two runs on copies of one board, so any state kept
// between calls would show up as a difference.
TEST(FastAnalysis, GivesTheSameResultWhenRunAgainOnTheSameThread) {
    auto first = std::make_unique<Puzzle>();
    Analysis firstAnalysis;
    test::VariedBoard(*first, firstAnalysis, 42, 12, 12);
    auto second = std::make_unique<Puzzle>(*first);
    Analysis secondAnalysis = firstAnalysis;
    AutoSolve(*first, firstAnalysis);
    auto other = std::make_unique<Puzzle>();
    Analysis otherAnalysis;
    test::VariedBoard(*other, otherAnalysis, 43, 12, 12);
    AutoSolve(*other, otherAnalysis);
    AutoSolve(*second, secondAnalysis);
    EXPECT_TRUE(SameState(*first, *second, Compared::Analysis));
    EXPECT_TRUE(SameAnalysis(firstAnalysis, secondAnalysis));
}

// The hints take single trial steps on boards the plain passes have worked on, at rest or not:
// at every stage of a plain analysis the fast step must leave what the plain step leaves.
TEST(FastAnalysis, TakesTheSameSingleTrialStepAtAnyStage) {
    // steps counts compared trial steps and notAtRest counts stages where a sweep cycle still
    // changed something, so the thresholds at the end show that both kinds of stage were
    // exercised.
    int steps = 0;
    int notAtRest = 0;
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        auto plain = std::make_unique<Puzzle>();
        Analysis analysis;
        test::VariedBoard(*plain, analysis, seed, 12, 12);
        PrepareAnalysis(*plain, analysis);
        InitialRunFilter(*plain, analysis);
        auto fast = std::make_unique<Puzzle>();
        for (int stage = 0; stage < 40 && plain->status == Status::None; ++stage) {
            *fast = *plain;
            Analysis fastAnalysis = analysis;
            FastAnalysis(*fast, fastAnalysis).TrialStep();
            Analysis plainAnalysis = analysis;
            auto stepped = std::make_unique<Puzzle>(*plain);
            EliminateByTrial(*stepped, plainAnalysis);
            ASSERT_TRUE(SameState(*fast, *stepped, Compared::Analysis))
                << "seed " << seed << ", stage " << stage;
            ASSERT_TRUE(SameAnalysis(fastAnalysis, plainAnalysis))
                << "seed " << seed << ", stage " << stage;
            ++steps;
            // On: one sweep cycle, or the trial step where a cycle changes nothing.
            RunSweepCycle(*plain, analysis);
            if (analysis.sweepChanged != 0 || plain->status != Status::None) {
                ++notAtRest;
                continue;
            }
            *plain = *stepped;
            analysis = plainAnalysis;
            // An Unsolvable verdict from the trial step ends the stages for this seed.
            if (plain->status == Status::Unsolvable) {
                break;
            }
        }
    }
    EXPECT_GT(steps, 500);
    EXPECT_GT(notAtRest, 100);
}

}  // namespace
}  // namespace tallix::test
