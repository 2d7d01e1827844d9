// The counter's SAT engine, made to take over at once or after a few nodes: the same counts as
// the counter's own search on small boards of both rules, real solutions, the first difference
// in board order, the limit, no solution, and the cancel flag. Every hand-over probes first and
// gives the search a second window, so the same table covers probing that leaves no solution
// and counts that end in that window, below the limit and at it. Then the race past the
// hand-over: neither the answers nor the nodes depend on which side runs faster, and a cancel
// while the counter's side waits for the plain solver stops it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "solver/SolverTestSupport.h"
#include "solver/counter/CounterBoard.h"
#include "solver/counter/PlainEnumeration.h"
#include "solver/counter/SatSolutions.h"
#include "solver/counter/SolutionCounter.h"
#include "support/PuzzleGenerator.h"

namespace tallix::test {
namespace {

bool SameGrid(const SolutionGrid& a, const SolutionGrid& b) {
    return std::memcmp(a.digit, b.digit, sizeof a.digit) == 0;
}

// A generated board of the test generator's kind.
std::unique_ptr<Puzzle> GeneratedSatBoard(int width, int height, int blackPercent,
                                          bool nonConsecutive, std::uint32_t seed) {
    GeneratorOptions generator;
    generator.width = width;
    generator.height = height;
    generator.blackPercent = blackPercent;
    generator.nonConsecutive = nonConsecutive;
    auto puzzle = std::make_unique<Puzzle>();
    GeneratePuzzle(*puzzle, seed, generator);
    return puzzle;
}

// The count with the SAT engine taking over after `work` (nodes times white cells).
SolutionCount CountHandingOver(const Puzzle& puzzle, bool nonConsecutive, int limit,
                               std::int64_t work) {
    CountOptions options;
    options.limit = limit;
    options.nonConsecutive = nonConsecutive;
    options.satAfterWork = work;
    return CountSolutions(puzzle, options);
}

// The two solutions shown are solutions, differ, and first differ where the count says.
void ExpectFirstDifference(const Puzzle& puzzle, bool nonConsecutive, const SolutionCount& result,
                           const std::string& name) {
    ASSERT_GE(result.count, 2) << name;
    EXPECT_TRUE(Fills(puzzle, nonConsecutive, result.first)) << name;
    EXPECT_TRUE(Fills(puzzle, nonConsecutive, result.second)) << name;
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
        auto puzzle = std::make_unique<Puzzle>();
        GeneratePuzzle(*puzzle, seed, generator);
        if (seed % 3 != 1) {  // an across and a down clue raised by one: the totals agree
            bool across = false;
            bool down = false;
            for (int tries = 0; !(across && down) && tries < 200; ++tries) {
                Cell& cell =
                    puzzle->grid[random.Below(puzzle->width)][random.Below(puzzle->height)];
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
            const SolutionCount alone = CountHandingOver(*puzzle, rule, limit, -1);
            if (!alone.wellFormed.ok()) {
                break;
            }
            for (std::int64_t work : {std::int64_t{0}, std::int64_t{60}, std::int64_t{400}}) {
                const std::string name = "seed " + std::to_string(seed) + " limit " +
                                         std::to_string(limit) + " work " + std::to_string(work);
                const SolutionCount sat = CountHandingOver(*puzzle, rule, limit, work);
                EXPECT_TRUE(sat.complete) << name;
                ASSERT_EQ(sat.count, alone.count) << name;
                if (sat.count >= 1) {
                    EXPECT_TRUE(Fills(*puzzle, rule, sat.first)) << name;
                }
                if (sat.count >= 2) {
                    ExpectFirstDifference(*puzzle, rule, sat, name);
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
        // The hand-over's side runs on a second thread and its nodes reach the report from
        // there, so the count stops soon after, not at the very node.
        EXPECT_GE(result.nodes, stopAt);
        EXPECT_LE(reported, result.nodes);
        if (result.count >= 1) {
            EXPECT_TRUE(Fills(*state, true, result.first));
        }
        if (result.count >= 2) {
            ExpectFirstDifference(*state, true, result, "cancelled");
        }
    }
}

// The count with the SAT engine taking over after `work`, one side of the race slowed down.
SolutionCount CountRacing(const Puzzle& state, bool nonConsecutive, std::int64_t work, int slow) {
    CountOptions options;
    options.nonConsecutive = nonConsecutive;
    options.satAfterWork = work;
    if (slow >= 0) {
        options.raceDelay[slow] = std::chrono::microseconds(20);
    }
    return CountSolutions(state, options);
}

// Past the hand-over the counter's own search races the plain SAT solver on a second thread,
// then probes and goes on in the other SAT setting: the answer taken, its solutions, their first
// difference and the nodes never depend on timing, the same with either side slowed down. When
// the counter's search answers, it is the counter alone's to the node. Boards of both rules where
// each side wins (small hand-over budgets let the counter win on some and lose on others).
TEST_F(SatEngine, TheRaceAtTheHandOverDoesNotDependOnTiming) {
    int counterWon = 0;
    int otherWon = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const bool rule = seed % 2 == 0;
        const auto state = GeneratedSatBoard(12, 14, 12, rule, seed);
        const SolutionCount alone = CountHandingOver(*state, rule, 2, -1);
        ASSERT_TRUE(alone.complete);
        for (std::int64_t work : {std::int64_t{200}, std::int64_t{2000}}) {
            const std::string name =
                "seed " + std::to_string(seed) + " work " + std::to_string(work);
            const SolutionCount raced = CountRacing(*state, rule, work, -1);
            ASSERT_TRUE(raced.complete) << name;
            ASSERT_EQ(raced.count, alone.count) << name;
            if (raced.count >= 2) {
                ExpectFirstDifference(*state, rule, raced, name);
            }
            for (int slow : {0, 1, -1}) {
                const SolutionCount next = CountRacing(*state, rule, work, slow);
                const std::string again = name + " slow " + std::to_string(slow);
                EXPECT_EQ(next.count, raced.count) << again;
                EXPECT_EQ(next.nodes, raced.nodes) << again;
                EXPECT_TRUE(SameGrid(next.first, raced.first)) << again;
                EXPECT_TRUE(SameGrid(next.second, raced.second)) << again;
                EXPECT_EQ(next.differColumn, raced.differColumn) << again;
                EXPECT_EQ(next.differRow, raced.differRow) << again;
            }
            if (raced.nodes == alone.nodes) {
                ++counterWon;
                EXPECT_TRUE(SameGrid(raced.first, alone.first)) << name;
                EXPECT_TRUE(SameGrid(raced.second, alone.second)) << name;
                EXPECT_EQ(raced.differColumn, alone.differColumn) << name;
                EXPECT_EQ(raced.differRow, alone.differRow) << name;
            } else {
                ++otherWon;
            }
        }
    }
    EXPECT_GT(counterWon, 0);
    EXPECT_GT(otherWon, 0);
}

// A cancel while the counter's side, which answered, waits for the plain solver (slowed down,
// so it is far behind) to pass its answer is seen there and ends the count as stopped.
TEST_F(SatEngine, ACancelWhileWaitingForThePlainSolverStops) {
    const auto state = GeneratedSatBoard(12, 14, 12, false, 1);
    std::atomic<bool> cancel{false};
    CountOptions options;
    options.satAfterWork = 200;
    options.cancel = &cancel;
    options.raceDelay[1] = std::chrono::milliseconds(200);
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancel = true;
    });
    const SolutionCount result = CountSolutions(*state, options);
    canceller.join();
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.complete);
}

}  // namespace
}  // namespace tallix::test
