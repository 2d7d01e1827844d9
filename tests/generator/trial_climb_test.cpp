// The climb into a band of trial rounds: from one star up, from five stars down, it stops inside
// the band with a puzzle the analyser still solves, black cells where they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator/TrialClimb.h"
#include "generator/UniquePuzzle.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix::test {
namespace {

// The plan of a generated puzzle: its black cells and the digits of its one solution.
GridPlan PlanOfGenerated(int stars, std::uint64_t seed) {
    GeneratorRequest request;
    request.stars = stars;
    request.seed = seed;
    const GeneratedPuzzle made = GenerateUniquePuzzle(request);
    EXPECT_EQ(made.outcome, GeneratorOutcome::kMade);
    auto solved = std::make_unique<Puzzle>(*made.puzzle);
    Analysis analysis;
    AutoSolve(*solved, analysis);
    GridPlan plan(solved->width, solved->height);
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            const Cell& cell = solved->cell(x, y);
            plan.cells[plan.Index(x, y)] =
                cell.isBlack() ? GridPlan::kBlackCell : static_cast<std::int8_t>(cell.digit());
        }
    }
    return plan;
}

TEST(TrialClimb, StarBandsFollowTheStarCount) {
    EXPECT_EQ(TrialBandForStars(1).lowest, 0);
    EXPECT_EQ(TrialBandForStars(1).highest, 5);
    EXPECT_EQ(TrialBandForStars(3).lowest, 12);
    EXPECT_EQ(TrialBandForStars(3).highest, 17);
    EXPECT_EQ(TrialBandForStars(5).lowest, 24);
    EXPECT_TRUE(TrialBandForStars(5).Holds(500));
}

TEST(TrialClimb, StopsInsideTheBandFromEitherSide) {
    struct Case {
        int startStars;
        int wantedStars;
    };
    for (const Case c : {Case{1, 2}, Case{1, 3}, Case{5, 3}, Case{5, 4}}) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            GridPlan plan = PlanOfGenerated(c.startStars, seed);
            const GridPlan start = plan;
            GeneratorRandom random(seed);
            const TrialBand band = TrialBandForStars(c.wantedStars);
            const DifficultyScore left = ClimbToTrialBand(plan, false, band, 2000, random);
            const std::string label = std::to_string(c.startStars) + " -> " +
                                      std::to_string(c.wantedStars) + ", seed " +
                                      std::to_string(seed);
            EXPECT_EQ(left.status, Status::Solved) << label;
            EXPECT_TRUE(band.Holds(left.trialRounds)) << label << ": " << left.trialRounds;
            for (std::size_t at = 0; at < plan.cells.size(); ++at) {
                ASSERT_EQ(plan.cells[at] == GridPlan::kBlackCell,
                          start.cells[at] == GridPlan::kBlackCell)
                    << label;
            }
            // What is left is the puzzle reported, and it has one solution.
            auto puzzle = std::make_unique<Puzzle>();
            WritePuzzle(plan, *puzzle);
            EXPECT_EQ(ScoreDifficulty(*puzzle, false).trialRounds, left.trialRounds) << label;
            CountOptions options;
            options.limit = 2;
            const SolutionCount count = CountSolutions(*puzzle, options);
            EXPECT_TRUE(count.complete && count.count == 1) << label;
        }
    }
}

}  // namespace
}  // namespace tallix::test
