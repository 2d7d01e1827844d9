// The counter's SAT engine, made to take over at once or after a few nodes: the same counts as
// the counter's own search on small boards of both rules, real solutions, the first difference
// in board order, the limit, no solution, and the cancel flag. Every hand-over probes first and
// gives the search a second window, so the same table covers probing that leaves no solution
// and counts that end in that window, below the limit and at it. Then the engine on its own: its
// two solvers race on two threads, and neither their answers nor the nodes depend on which one
// runs faster; a cancel while one waits for the other stops it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "solver/SolverTestSupport.h"
#include "solver/counter/CounterBoard.h"
#include "solver/counter/PlainEnumeration.h"
#include "solver/counter/SatSolutions.h"
#include "solver/counter/SolutionCounter.h"
#include "support/PuzzleGenerator.h"

namespace tallix::test {
namespace {

// A generated board of the test generator's kind.
std::unique_ptr<Puzzle> GeneratedSatBoard(int width, int height, int blackPercent,
                                          bool nonConsecutive, std::uint32_t seed) {
    GeneratorOptions generator;
    generator.width = width;
    generator.height = height;
    generator.blackPercent = blackPercent;
    generator.nonConsecutive = nonConsecutive;
    auto state = std::make_unique<Puzzle>();
    GeneratePuzzle(*state, seed, generator);
    return state;
}

// The count with the SAT engine taking over after `work` (nodes times white cells).
SolutionCount CountHandingOver(const Puzzle& state, bool nonConsecutive, int limit,
                               std::int64_t work) {
    CountOptions options;
    options.limit = limit;
    options.nonConsecutive = nonConsecutive;
    options.satAfterWork = work;
    return CountSolutions(state, options);
}

// The two solutions shown are solutions, differ, and first differ where the count says.
void ExpectFirstDifference(const Puzzle& state, bool nonConsecutive, const SolutionCount& result,
                           const std::string& name) {
    ASSERT_GE(result.count, 2) << name;
    EXPECT_TRUE(Fills(state, nonConsecutive, result.first)) << name;
    EXPECT_TRUE(Fills(state, nonConsecutive, result.second)) << name;
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            if (x == result.differColumn && y == result.differRow) {
                EXPECT_EQ(result.first.digit[x][y], result.differFirst) << name;
                EXPECT_EQ(result.second.digit[x][y], result.differSecond) << name;
                EXPECT_NE(result.differFirst, result.differSecond) << name;
                return;
            }
            ASSERT_EQ(result.first.digit[x][y], result.second.digit[x][y])
                << name << ": differ before (" << x << ", " << y << ")";
        }
    }
    ADD_FAILURE() << name << ": no difference found";
}

class SatEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!SatEngineAvailable()) {
            GTEST_SKIP() << "built without the SAT library";
        }
    }
};

// Generated boards, both rules, some with a clue pair raised (often no solution); limits 1, 2
// and 20; the engine taking over at once, after a few nodes (with solutions the search already
// kept), or never.
TEST_F(SatEngine, CountsAsTheSearchDoesOnSmallBoards) {
    int zero = 0;
    int limited = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        GeneratorOptions generator;
        generator.width = 5 + random.Below(2);
        generator.height = 5 + random.Below(2);
        generator.blackPercent = 10 + random.Below(20);
        generator.nonConsecutive = seed % 2 == 0;
        auto state = std::make_unique<Puzzle>();
        GeneratePuzzle(*state, seed, generator);
        if (seed % 3 != 1) {  // an across and a down clue raised by one: the totals agree
            bool across = false;
            bool down = false;
            for (int tries = 0; !(across && down) && tries < 200; ++tries) {
                Cell& cell = state->grid[random.Below(state->width)][random.Below(state->height)];
                if (cell.isBlack() && !across && cell.acrossClue() > 3) {
                    cell.setAcrossClue(static_cast<std::int8_t>(cell.acrossClue() + 1));
                    across = true;
                } else if (cell.isBlack() && !down && cell.downClue() > 3) {
                    cell.setDownClue(static_cast<std::int8_t>(cell.downClue() + 1));
                    down = true;
                }
            }
        }
        const bool rule = generator.nonConsecutive;
        for (int limit : {1, 2, 20}) {
            const SolutionCount alone = CountHandingOver(*state, rule, limit, -1);
            if (!alone.wellFormed.ok()) {
                break;
            }
            for (std::int64_t work : {std::int64_t{0}, std::int64_t{60}, std::int64_t{400}}) {
                const std::string name = "seed " + std::to_string(seed) + " limit " +
                                         std::to_string(limit) + " work " + std::to_string(work);
                const SolutionCount sat = CountHandingOver(*state, rule, limit, work);
                EXPECT_TRUE(sat.complete) << name;
                ASSERT_EQ(sat.count, alone.count) << name;
                if (sat.count >= 1) {
                    EXPECT_TRUE(Fills(*state, rule, sat.first)) << name;
                }
                if (sat.count >= 2) {
                    ExpectFirstDifference(*state, rule, sat, name);
                }
            }
            zero += alone.count == 0 && limit == 2;
            limited += alone.count == limit && limit > 1;
        }
    }
    EXPECT_GE(zero, 2);  // boards
    EXPECT_GT(limited, 3);
}

TEST_F(SatEngine, FindsTheWholeCountOfABlockAndStopsAtTheLimit) {
    auto state = BoardFromRows({"# 15\\ 15\\ 15\\", "\\15 . . .", "\\15 . . .", "\\15 . . ."});
    const SolutionCount all = CountHandingOver(*state, false, 1000000, -1);
    ASSERT_TRUE(all.complete);
    for (int limit : {2, 7, 1000000}) {
        const SolutionCount sat = CountHandingOver(*state, false, limit, 0);
        EXPECT_TRUE(sat.complete);
        EXPECT_EQ(sat.count, std::min(limit, all.count)) << limit;
        ExpectFirstDifference(*state, false, sat, "block");
    }
}

TEST_F(SatEngine, ANoSolutionOnlyTheSearchFindsCountsZero) {
    auto state = BoardFromRows({"# 11\\ 8\\ 8\\", "\\9 . . .", "\\9 . . .", "\\9 . . ."});
    const SolutionCount sat = CountHandingOver(*state, false, 2, 0);
    EXPECT_TRUE(sat.complete);
    EXPECT_EQ(sat.count, 0);
}

// The engine asks whether to stop as it works: the cancel flag ends the count soon after it is
// set, from the progress as the command line's time limit does, and the count says what was
// proven: the solutions found before, all different.
TEST_F(SatEngine, TheCancelFlagStopsItPromptly) {
    const auto state = GeneratedSatBoard(25, 35, 25, true, 3);
    for (std::int64_t stopAt : {1, 100}) {
        std::atomic<bool> cancel{false};
        CountOptions options;
        options.limit = 1000000;
        options.nonConsecutive = true;
        options.satAfterWork = 0;
        options.cancel = &cancel;
        options.progressInterval = 1;
        std::int64_t reported = 0;
        options.progress = [&](std::int64_t nodes) {
            reported = nodes;
            cancel = nodes >= stopAt;
        };
        const SolutionCount result = CountSolutions(*state, options);
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.complete);
        // The search's one node goes by without a report; the engine's first ask is the second.
        EXPECT_EQ(result.nodes, std::max<std::int64_t>(stopAt, 2));
        EXPECT_EQ(reported, result.nodes);
        if (result.count >= 1) {
            EXPECT_TRUE(Fills(*state, true, result.first));
        }
        if (result.count >= 2) {
            ExpectFirstDifference(*state, true, result, "cancelled");
        }
    }
}

// The fillings the engine finds one after another, each excluded before the next, and the
// checks for a stop it reported, on a board where every cell may take every digit.
struct Enumerated {
    std::vector<std::vector<std::uint8_t>> fillings;
    std::int64_t checks = 0;
    bool none = false;  // ended by "no filling left"
};

Enumerated EnumerateWithSat(const Puzzle& state, bool nonConsecutive, int most,
                            const SatRacePace& pace) {
    auto board = std::make_unique<CounterBoard>();
    Enumerated out;
    if (!BuildCounterBoard(state, nonConsecutive, *board).ok()) {
        return out;
    }
    const std::vector<std::uint16_t> all(static_cast<std::size_t>(board->cellCount), kAllDigits);
    SatSolutions sat(*board, all.data(), pace);
    const std::function<bool(std::int64_t)> stop = [&](std::int64_t checks) {
        out.checks += checks;
        return false;
    };
    std::vector<std::uint8_t> digits(static_cast<std::size_t>(board->cellCount));
    while (static_cast<int>(out.fillings.size()) < most) {
        const SatAnswer answer = sat.Next(digits.data(), stop);
        if (answer != SatAnswer::kFound) {
            out.none = answer == SatAnswer::kNone;
            break;
        }
        out.fillings.push_back(digits);
        sat.Exclude(digits.data());
    }
    return out;
}

// The two solvers race on two threads, yet which answer is taken, the solvers' state after it
// (so every later filling) and the checks counted never depend on timing: the same with either
// solver slowed down, and checkpoints every few conflicts so the solvers wait for each other
// often. Boards of both rules, with many fillings and with few.
TEST_F(SatEngine, AnswersDoNotDependOnWhichSolverIsFaster) {
    using std::chrono::microseconds;
    struct Case {
        int width;
        int height;
        int blackPercent;
        bool nonConsecutive;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {12, 12, 15, false, 1}, {12, 12, 15, true, 2}, {10, 14, 25, true, 3}, {9, 9, 30, false, 4}};
    for (const Case& c : cases) {
        const auto state =
            GeneratedSatBoard(c.width, c.height, c.blackPercent, c.nonConsecutive, c.seed);
        SatRacePace pace;
        pace.stride = 4;
        const Enumerated first = EnumerateWithSat(*state, c.nonConsecutive, 4, pace);
        ASSERT_FALSE(first.fillings.empty()) << "seed " << c.seed;
        for (int slow : {0, 1, -1}) {
            SatRacePace paced = pace;
            if (slow >= 0) {
                paced.delay[slow] = microseconds(300);
            }
            const Enumerated again = EnumerateWithSat(*state, c.nonConsecutive, 4, paced);
            const std::string name =
                "seed " + std::to_string(c.seed) + " slow " + std::to_string(slow);
            EXPECT_EQ(again.fillings, first.fillings) << name;
            EXPECT_EQ(again.checks, first.checks) << name;
            EXPECT_EQ(again.none, first.none) << name;
        }
    }
}

// A cancel while the calling thread waits for the other solver (slowed down, so the first
// checkpoint finds it behind) is seen there and ends the search as stopped.
TEST_F(SatEngine, ACancelDuringTheWaitForTheOtherSolverStops) {
    const auto state = GeneratedSatBoard(12, 12, 15, true, 2);
    auto board = std::make_unique<CounterBoard>();
    ASSERT_TRUE(BuildCounterBoard(*state, true, *board).ok());
    const std::vector<std::uint16_t> all(static_cast<std::size_t>(board->cellCount), kAllDigits);
    SatRacePace pace;
    pace.stride = 1;
    pace.delay[1] = std::chrono::milliseconds(50);
    SatSolutions sat(*board, all.data(), pace);
    int asked = 0;
    std::vector<std::uint8_t> digits(static_cast<std::size_t>(board->cellCount));
    EXPECT_EQ(sat.Next(digits.data(), [&](std::int64_t) { return ++asked > 20; }),
              SatAnswer::kStopped);
}

}  // namespace
}  // namespace tallix::test
