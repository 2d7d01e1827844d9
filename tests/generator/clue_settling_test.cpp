// What the clues settle: sound (the plan's own digits always stay), a board they settle
// completely has one solution by the counter, and the quick estimate after a change never
// settles less than settling afresh.
#include <gtest/gtest.h>

#include "generator/CluePropagation.h"
#include "generator/DigitFill.h"
#include "generator/GridPlan.h"
#include "solver/SolutionCounter.h"

namespace tallix::test {
namespace {

// A filled plan of the given size, or false when the pattern or fill gave up.
bool FilledPlan(GridPlan& plan, std::uint64_t seed, bool nonConsecutive) {
    GeneratorRandom random(seed);
    return MakePattern(plan, random, 0.25) &&
           FillDigits(plan, nonConsecutive, DigitPreference::kExtremes, random);
}

TEST(ClueSettling, KeepsThePlansDigitsAndProvesUniqueness) {
    int settledBoards = 0;
    for (const bool nonConsecutive : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            GridPlan plan(5, 5);
            if (!FilledPlan(plan, seed, nonConsecutive)) {
                continue;
            }
            const ClueSettlement settled = SettleFromClues(plan, nonConsecutive);
            for (std::size_t at = 0; at < plan.cells.size(); ++at) {
                const int digit = plan.cells[at];
                ASSERT_EQ(settled.candidates[at] == 0, digit == GridPlan::kBlackCell);
                if (digit > 0) {
                    ASSERT_TRUE(settled.candidates[at] >> (digit - 1) & 1) << "seed " << seed;
                }
            }
            if (settled.open.empty()) {
                ++settledBoards;
                PuzzleState state;
                WritePuzzle(plan, nonConsecutive, state);
                EXPECT_EQ(CountSolutions(state).count, 1) << "seed " << seed;
            }
        }
    }
    EXPECT_GT(settledBoards, 0);
}

TEST(ClueSettling, TheEstimateAfterAChangeNeverSettlesLess) {
    GridPlan plan(12, 12);
    ASSERT_TRUE(FilledPlan(plan, 5, false));
    const ClueSettlement before = SettleFromClues(plan, false);
    ASSERT_FALSE(before.open.empty());
    for (int at : before.open) {
        const int x = at % plan.width;
        const int y = at / plan.width;
        const std::uint16_t others = AlternativeDigits(plan, x, y, false);
        for (int digit = 1; digit <= 9; ++digit) {
            if ((others >> digit & 1) == 0) {
                continue;
            }
            GridPlan changed = plan;
            changed.cells[at] = static_cast<std::int8_t>(digit);
            EXPECT_LE(SettleNear(changed, false, plan, before, 6).spare,
                      SettleFromClues(changed, false).spare);
        }
    }
}

}  // namespace
}  // namespace tallix::test
