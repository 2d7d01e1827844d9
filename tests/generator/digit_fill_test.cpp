// The digit fill and its steering: every run keeps distinct digits (and, non-consecutive,
// neighbours stay more than one apart), and steering moves the runs' combinations the way asked.
#include <gtest/gtest.h>

#include <cmath>

#include "generator/DigitFill.h"
#include "generator/GridPlan.h"
#include "generator/ShapedPattern.h"
#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

// The first rule the plan's digits break, or "".
std::string DigitProblem(const GridPlan& plan, bool nonConsecutive) {
    // Returns the first rule broken as text naming its cell, scanning rows then columns from index
    // 1, so an empty string means every white cell holds a digit from 1 to 9 with no clash.
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            if (plan.Black(x, y)) {
                continue;
            }
            const int digit = plan.cells[plan.Index(x, y)];
            if (digit < 1 || digit > 9) {
                return "no digit at " + std::to_string(x) + "," + std::to_string(y);
            }
            // Each white cell is compared only with the cells after it, to the right and below, so
            // every pair in a run is checked once, from its earlier cell.
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                for (int cx = x + dx, cy = y + dy; !plan.Black(cx, cy); cx += dx, cy += dy) {
                    if (plan.cells[plan.Index(cx, cy)] == digit) {
                        return "repeat at " + std::to_string(x) + "," + std::to_string(y);
                    }
                }
                // Only the next cell right and below is tested for a gap of one, so each
                // neighbouring pair is also seen once.
                if (nonConsecutive && !plan.Black(x + dx, y + dy) &&
                    std::abs(plan.cells[plan.Index(x + dx, y + dy)] - digit) == 1) {
                    return "neighbours one apart at " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    return "";
}

// The logarithm of the combinations of every run, summed.
double Spread(const GridPlan& plan) {
    // Sums the natural log of each run's combination count, which is the log of their product; a
    // run whose sum allows just one combination adds log 1 = 0.
    double total = 0;
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                // A run starts at a white cell whose cell before it is black, so each run is
                // measured once, from its first cell.
                if (plan.Black(x, y) || !plan.Black(x - dx, y - dy)) {
                    continue;
                }
                int sum = 0;
                int length = 0;
                for (int cx = x, cy = y; !plan.Black(cx, cy); cx += dx, cy += dy, ++length) {
                    sum += plan.cells[plan.Index(cx, cy)];
                }
                total += std::log(double(CombinationsOf(sum, length).count));
            }
        }
    }
    return total;
}

TEST(DigitFill, FilledAndSteeredDigitsKeepTheRules) {
    int filledPlans = 0;
    for (const bool nonConsecutive : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            // The two sizes run from 7 and 14 at seed 1 to 18 and 8 at seed 12.
            GridPlan plan(6 + static_cast<int>(seed), 14 - static_cast<int>(seed) / 2);
            GeneratorRandom random(seed);
            if (!MakePattern(plan, random, 0.2) ||
                !FillDigits(plan, nonConsecutive, DigitPreference::kEven, random)) {
                continue;
            }
            ++filledPlans;
            ASSERT_EQ(DigitProblem(plan, nonConsecutive), "") << "seed " << seed;
            const double filled = Spread(plan);
            // Both steerings start from copies of the same filled plan, while `random` goes on
            // from where the fill left it. A step of 3 must lower the spread and -3 must raise it.
            GridPlan fewer = plan;
            SteerSums(fewer, nonConsecutive, 3, random);
            EXPECT_EQ(DigitProblem(fewer, nonConsecutive), "") << "seed " << seed;
            EXPECT_LT(Spread(fewer), filled) << "seed " << seed;
            GridPlan more = plan;
            SteerSums(more, nonConsecutive, -3, random);
            EXPECT_EQ(DigitProblem(more, nonConsecutive), "") << "seed " << seed;
            EXPECT_GT(Spread(more), filled) << "seed " << seed;
        }
    }
    // Of the 24 attempts (12 seeds each way), the pattern or the fill may give up on at most 7.
    EXPECT_GT(filledPlans, 16);
}

}  // namespace
}  // namespace tallix
