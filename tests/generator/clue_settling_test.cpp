// What the clues settle: sound (the plan's own digits always stay), a board they settle
// completely has one solution by the counter (and, reasoned as the analyser's rules, is solved
// by the analyser without a trial step), a weaker reasoning never settles more, and the quick
// estimate after a change never settles less than settling afresh.
#include <gtest/gtest.h>

#include "generator/AnalyserSettling.h"
#include "generator/CluePropagation.h"
#include "generator/DigitFill.h"
#include "generator/GridPlan.h"
#include "generator/ShapedPattern.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix::test {
namespace {

// A filled plan of the given size, or false when the pattern or fill gave up; `steer` steps
// per cell toward sums with few combinations, which the weaker reasonings need to settle much.
bool FilledPlan(GridPlan& plan, std::uint64_t seed, bool nonConsecutive, int steer = 0) {
    GeneratorRandom random(seed);
    if (!MakePattern(plan, random, 0.25) ||
        !FillDigits(plan, nonConsecutive, DigitPreference::kExtremes, random)) {
        return false;
    }
    SteerSums(plan, nonConsecutive, steer, random);
    return true;
}

constexpr ClueReasoning kReasonings[] = {ClueReasoning::Exact, ClueReasoning::Bound,
                                         ClueReasoning::Lookup};

TEST(ClueSettling, KeepsThePlansDigitsAndProvesUniqueness) {
    int settledBoards[3] = {};
    for (const bool nonConsecutive : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            GridPlan plan(5 + seed % 3, 5 + seed % 4);
            if (!FilledPlan(plan, seed, nonConsecutive, seed % 2 == 0 ? 20 : 0)) {
                continue;
            }
            int spareBefore = 0;
            for (int r = 0; r < 3; ++r) {
                const ClueSettlement settled =
                    SettleFromClues(plan, nonConsecutive, kReasonings[r]);
                for (std::size_t at = 0; at < plan.cells.size(); ++at) {
                    const int digit = plan.cells[at];
                    ASSERT_EQ(settled.candidates[at] == 0, digit == GridPlan::kBlackCell);
                    if (digit > 0) {
                        ASSERT_TRUE(settled.candidates[at] >> (digit - 1) & 1)
                            << "seed " << seed << " reasoning " << r;
                    }
                }
                ASSERT_GE(settled.spare, spareBefore) << "seed " << seed << " reasoning " << r;
                spareBefore = settled.spare;
                if (!settled.open.empty()) {
                    continue;
                }
                ++settledBoards[r];
                Puzzle puzzle;
                WritePuzzle(plan, puzzle);
                CountOptions options;
                options.nonConsecutive = nonConsecutive;
                EXPECT_EQ(CountSolutions(puzzle, options).count, 1) << "seed " << seed;
                if (kReasonings[r] != ClueReasoning::Exact) {
                    EXPECT_TRUE(SettleByAnalyser(plan, nonConsecutive).Solved())
                        << "seed " << seed << " reasoning " << r;
                }
            }
        }
    }
    for (const int boards : settledBoards) {
        EXPECT_GT(boards, 0);
    }
}

TEST(ClueSettling, TheEstimateAfterAChangeNeverSettlesLess) {
    GridPlan plan(12, 12);
    ASSERT_TRUE(FilledPlan(plan, 5, false));
    // The lookup alone is left out: its outcome depends on the order in which runs settle, and
    // the generator ranks its repairs by the other two.
    for (const ClueReasoning reasoning : {ClueReasoning::Exact, ClueReasoning::Bound}) {
        const ClueSettlement before = SettleFromClues(plan, false, reasoning);
        ASSERT_FALSE(before.open.empty());
        for (int at : before.open) {
            const int x = at % plan.width;
            const int y = at / plan.width;
            const std::uint16_t others = AlternativeDigits(plan, x, y, false);
            for (int digit = 1; digit <= 9; ++digit) {
                if ((others & DigitBit(digit)) == 0) {
                    continue;
                }
                GridPlan changed = plan;
                changed.cells[at] = static_cast<std::int8_t>(digit);
                EXPECT_LE(SettleNear(changed, false, plan, before, 6, reasoning).spare,
                          SettleFromClues(changed, false, reasoning).spare)
                    << "reasoning " << static_cast<int>(reasoning);
            }
        }
    }
}

}  // namespace
}  // namespace tallix::test
