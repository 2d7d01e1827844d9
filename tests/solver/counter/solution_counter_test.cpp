// The solution counter: known counts on small boards, a plain enumeration on generated and
// damaged boards, the faults that stop a count before the search, the limit and the cancel flag.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/play/BoardOperations.h"
#include "solver/SolverTestSupport.h"
#include "solver/counter/PlainEnumeration.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix::test {
namespace {

// One case: the board as text rows (column 0 and row 0 hold clue cells, a number before the
// backslash is a down clue and one after it an across clue), the rule set, and the count the
// counter must report.
struct KnownCount {
    const char* name;
    std::vector<std::string> rows;
    bool nonConsecutive;
    int count;  // counted to 100
};

// Worked through: in "unique 2x2" the cells a b / c d need a+b=3, c+d=4, a+c=4 and b+d=3. Here a=2
// would force c=2 in the same column, so only 1 2 / 3 1 remains. In "two 2x2", 1 2 / 2 1 and 2 1 /
// 1 2 both fit, and under the non-consecutive rule each places 1 beside 2, so none is left. In
// "none, seen at once" the across clues total 6 and the down clues total 8.
const KnownCount kKnownCounts[] = {
    {"unique 2x2", {"# 4\\ 3\\", "\\3 . .", "\\4 . ."}, false, 1},
    {"two 2x2", {"# 3\\ 3\\", "\\3 . .", "\\3 . ."}, false, 2},
    {"none, seen at once", {"# 4\\ 4\\", "\\3 . .", "\\3 . ."}, false, 0},
    {"two 2x2 lose both to the rule", {"# 3\\ 3\\", "\\3 . .", "\\3 . ."}, true, 0},
    {"one-cell runs", {"# 1\\ 2\\", "\\3 . ."}, false, 1},
    {"many in a 3x3 block",
     {"# 15\\ 15\\ 15\\", "\\15 . . .", "\\15 . . .", "\\15 . . ."},
     false,
     100},
};

// Each known board is counted with a limit of 100. The first solution must fill the board, and
// where there are two or more, so must the second. The reported differing cell must then hold the
// two distinct reported digits.
TEST(SolutionCounter, CountsSmallBoardsExactly) {
    for (const KnownCount& known : kKnownCounts) {
        auto state = BoardFromRows(known.rows);
        CountOptions options;
        options.limit = 100;
        options.nonConsecutive = known.nonConsecutive;
        const SolutionCount result = CountSolutions(*state, options);
        EXPECT_TRUE(result.wellFormed.ok()) << known.name;
        EXPECT_TRUE(result.complete) << known.name;
        EXPECT_FALSE(result.cancelled) << known.name;
        EXPECT_EQ(result.count, known.count) << known.name;
        if (result.count >= 1) {
            EXPECT_TRUE(Fills(*state, known.nonConsecutive, result.first)) << known.name;
        }
        if (result.count >= 2) {
            EXPECT_TRUE(Fills(*state, known.nonConsecutive, result.second)) << known.name;
            // digit is indexed column first, then row, in the same order as differColumn and
            // differRow.
            EXPECT_EQ(result.first.digit[result.differColumn][result.differRow],
                      result.differFirst);
            EXPECT_EQ(result.second.digit[result.differColumn][result.differRow],
                      result.differSecond);
            EXPECT_NE(result.differFirst, result.differSecond) << known.name;
            EXPECT_NE(std::memcmp(&result.first, &result.second, sizeof result.first), 0);
        }
    }
}

// The two solutions, 1 2 / 2 1 and 2 1 / 1 2, differ in every white cell, so the reported cell is
// the first white one, at column 1, row 1.
TEST(SolutionCounter, TheDifferingCellIsTheFirstInBoardOrder) {
    auto state = BoardFromRows({"# 3\\ 3\\", "\\3 . .", "\\3 . ."});
    const SolutionCount result = CountSolutions(*state);
    ASSERT_EQ(result.count, 2);
    EXPECT_EQ(result.differColumn, 1);
    EXPECT_EQ(result.differRow, 1);
}

// The entries 1 2 / 2 . match one of the two solutions, yet the count stays 2: digits entered on
// the board do not narrow the count.
TEST(SolutionCounter, DigitsEnteredByHandAreIgnored) {
    auto state = BoardFromRows({"# 3\\ 3\\", "\\3 1 2", "\\3 2 ."});
    EXPECT_EQ(CountSolutions(*state).count, 2);
}

// Generated boards in both rule sets, a quarter of them with one across clue off by one (no
// solution: the clue totals disagree, which the counter sees before any search), a quarter
// with an across and a down clue both raised by one (the totals agree): the same count as the
// plain enumeration.
TEST(SolutionCounter, AgreesWithPlainEnumeration) {
    // Tallies of boards with no solution and with more than one, checked after the loop so both
    // cases are known to have come up.
    int zero = 0;
    int several = 0;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        test::Random random(seed);
        test::GeneratorOptions options;
        options.width = 5;
        // Heights of 5 or 6, black shares of 15 to 34 percent, and the non-consecutive rule on
        // every third seed.
        options.height = 5 + random.Below(2);
        options.blackPercent = 15 + random.Below(20);
        options.nonConsecutive = seed % 3 == 0;
        auto puzzle = std::make_unique<Puzzle>();
        test::GeneratePuzzle(*puzzle, seed, options);
        // Seeds with remainder 2 mod 4 get one across clue raised, those with remainder 0 get an
        // across and a down clue raised, and the rest stay as generated. A flag starts true when
        // its change is not wanted, so the loop below looks only for the missing ones.
        const bool offByOne = seed % 4 == 2;
        const bool raisedPair = seed % 4 == 0;
        bool across = !offByOne && !raisedPair;
        bool down = !raisedPair;
        // Random cells are tried up to 200 times, and only black cells whose clue in the wanted
        // direction is above 3 are changed. A flag still false after the tries means that change
        // was not made.
        for (int tries = 0; !(across && down) && tries < 200; ++tries) {
            Cell& cell = puzzle->grid[random.Below(puzzle->width)][random.Below(puzzle->height)];
            if (!cell.isBlack()) {
                continue;
            }
            if (!across && cell.acrossClue() > 3) {
                cell.setAcrossClue(static_cast<std::int8_t>(cell.acrossClue() + 1));
                across = true;
            } else if (!down && cell.downClue() > 3) {
                cell.setDownClue(static_cast<std::int8_t>(cell.downClue() + 1));
                down = true;
            }
        }
        CountOptions counterOptions;
        counterOptions.limit = 20;
        counterOptions.nonConsecutive = options.nonConsecutive;
        const SolutionCount result = CountSolutions(*puzzle, counterOptions);
        // A raised clue can end up out of reach for its run, for example 17 on two cells raised to
        // 18. Such boards are reported as malformed and skipped here.
        if (!result.wellFormed.ok()) {
            continue;
        }
        // The plain enumeration is run with 20, the same figure as the counter's limit, and its
        // count must equal the counter's.
        PlainEnumeration plain(*puzzle, options.nonConsecutive);
        plain.Fill(0, 20);
        ASSERT_EQ(result.count, plain.count) << "seed " << seed;
        // With only an across clue raised, the across totals exceed the down totals by one, so the
        // count must be zero with no search node spent.
        if (offByOne && across) {
            EXPECT_EQ(result.count, 0) << "seed " << seed;
            EXPECT_EQ(result.nodes, 0) << "seed " << seed;
        }
        zero += result.count == 0;
        several += result.count > 1;
        // Any solution found must fill the board under the rule set it was generated with.
        if (result.count >= 1) {
            EXPECT_TRUE(Fills(*puzzle, options.nonConsecutive, result.first)) << "seed " << seed;
        }
    }
    // The cases that matter came up.
    EXPECT_GT(zero, 5);
    EXPECT_GT(several, 5);
}

// No solution, though the clue totals agree and every run alone can be filled: the search has
// to find it, and agrees with the plain enumeration.
TEST(SolutionCounter, ANoSolutionOnlyTheSearchFindsCountsZero) {
    // Down clues total 11 + 8 + 8 and across clues 9 + 9 + 9, both 27.
    auto state = BoardFromRows({"# 11\\ 8\\ 8\\", "\\9 . . .", "\\9 . . .", "\\9 . . ."});
    CountOptions options;
    options.limit = 20;
    const SolutionCount result = CountSolutions(*state, options);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.count, 0);
    EXPECT_GT(result.nodes, 1);  // the propagation at the start did not show it
    PlainEnumeration plain(*state, false);
    plain.Fill(0, 20);
    EXPECT_EQ(plain.count, 0);
}

// One malformed board and the fault expected first. The place is given as the clue cell's column
// and row, plus kind: a direction cast to int, or 0 for the white cell in the border.
struct Fault {
    const char* name;
    std::vector<std::string> rows;
    Malformation problem;
    int column;
    int row;
    int kind;
};

// In "sum out of reach" a down clue of 30 covers two cells, whose largest sum is 9 + 8 = 17. In
// "first of two" that same clue, at column 2, loses to the across clue of 30 at column 0. In "run
// of ten" the across run has ten cells, one more than there are digits.
const Fault kFaults[] = {
    {"run without across clue",
     {"# 3\\ 3\\", "# . .", "\\3 . ."},
     Malformation::RunWithoutClue,
     0,
     1,
     static_cast<int>(Direction::Across)},
    {"run without down clue",
     {"# 3\\ #", "\\3 . .", "\\3 . ."},
     Malformation::RunWithoutClue,
     2,
     0,
     static_cast<int>(Direction::Down)},
    {"white cell in the border",
     {"# 3\\ 3\\", "1\\3 . .", ". . ."},
     Malformation::RunWithoutClue,
     0,
     2,
     0},
    {"clue before a black cell",
     {"# 3\\ 3\\ #", "\\3 . . \\4", "\\3 . . #"},
     Malformation::ClueWithoutCells,
     3,
     1,
     static_cast<int>(Direction::Across)},
    {"clue at the edge",
     {"# 3\\ 3\\", "\\3 . .", "\\3 . .", "5\\ # #"},
     Malformation::ClueWithoutCells,
     0,
     3,
     static_cast<int>(Direction::Down)},
    {"run of ten",
     {"# 1\\ 2\\ 3\\ 4\\ 5\\ 6\\ 7\\ 8\\ 9\\ 1\\", "\\45 . . . . . . . . . ."},
     Malformation::RunTooLong,
     0,
     1,
     static_cast<int>(Direction::Across)},
    {"sum out of reach",
     {"# 3\\ 30\\", "\\3 . .", "\\3 . ."},
     Malformation::ClueUnreachable,
     2,
     0,
     static_cast<int>(Direction::Down)},
    {"negative clue",
     {"# 3\\ 3\\", "\\-3 . .", "\\3 . ."},
     Malformation::ClueUnreachable,
     0,
     1,
     static_cast<int>(Direction::Across)},
    // Two faults: the one in the earlier column wins, then the earlier row, then across.
    {"first of two",
     {"# 3\\ 30\\", "\\3 . .", "\\30 . ."},
     Malformation::ClueUnreachable,
     0,
     2,
     static_cast<int>(Direction::Across)},
    {"across before down",
     {"# 30\\ 3\\", "30\\30 . .", "\\3 . ."},
     Malformation::ClueUnreachable,
     0,
     1,
     static_cast<int>(Direction::Across)},
};

// A fault must leave both the count and the node count at zero, so the check happens before any
// search. CheckWellFormed on its own must name the same fault and place.
TEST(SolutionCounter, ReportsTheFirstFaultWithoutSearching) {
    for (const Fault& fault : kFaults) {
        auto state = BoardFromRows(fault.rows);
        const SolutionCount result = CountSolutions(*state);
        EXPECT_EQ(result.wellFormed.problem, fault.problem) << fault.name;
        EXPECT_EQ(result.wellFormed.place.column, fault.column) << fault.name;
        EXPECT_EQ(result.wellFormed.place.row, fault.row) << fault.name;
        EXPECT_EQ(result.wellFormed.place.kind, fault.kind) << fault.name;
        EXPECT_EQ(result.count, 0) << fault.name;
        EXPECT_EQ(result.nodes, 0) << fault.name;
        // The check on its own reads the board the same way.
        const WellFormedness check = CheckWellFormed(*state);
        EXPECT_EQ(check.problem, fault.problem) << fault.name;
        EXPECT_EQ(check.place.column, fault.column) << fault.name;
        EXPECT_EQ(check.place.row, fault.row) << fault.name;
        EXPECT_EQ(check.place.kind, fault.kind) << fault.name;
    }
}

// A cleared 10 x 10 board is reported as RunWithoutClue. With the sizes then set to 100 and -3 the
// counter must still return, and with no rows left it finds no fault.
TEST(SolutionCounter, AFreshBoardIsAFaultAndADamagedSizeIsReadSafely) {
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->width = 10;
    puzzle->height = 10;
    ClearBoard(*puzzle);
    EXPECT_EQ(CountSolutions(*puzzle).wellFormed.problem, Malformation::RunWithoutClue);
    puzzle->width = 100;
    puzzle->height = -3;
    EXPECT_TRUE(CountSolutions(*puzzle).wellFormed.ok());  // nothing left on the board
}

// The 3 x 3 block of 15s has at least 100 solutions, so each count stops at its limit. A limit of
// 0 still yields a count of 1, and complete stays true when the limit, not a cancel, ends the
// search.
TEST(SolutionCounter, StopsAtTheLimit) {
    auto state = BoardFromRows({"# 15\\ 15\\ 15\\", "\\15 . . .", "\\15 . . .", "\\15 . . ."});
    for (int limit : {0, 1, 2, 7}) {
        CountOptions options;
        options.limit = limit;
        const SolutionCount result = CountSolutions(*state, options);
        EXPECT_EQ(result.count, limit < 1 ? 1 : limit);
        EXPECT_TRUE(result.complete);
    }
}

// Progress arrives every 10 nodes: at 10, 20, 30, 40 and 50. The callback raises the cancel flag
// at 50, and no further node may be expanded, so both the last report and the final node count are
// 50.
TEST(SolutionCounter, CancelFlagStopsBeforeTheNextNodeAndProgressIsReported) {
    test::GeneratorOptions generator;
    generator.width = 25;
    generator.height = 35;
    generator.blackPercent = 25;
    auto puzzle = std::make_unique<Puzzle>();
    test::GeneratePuzzle(*puzzle, 4, generator);
    std::atomic<bool> cancel{false};
    std::int64_t reported = 0;
    CountOptions options;
    options.cancel = &cancel;
    options.progressInterval = 10;
    options.progress = [&](std::int64_t nodes) {
        reported = nodes;
        cancel = nodes >= 50;
    };
    const SolutionCount result = CountSolutions(*puzzle, options);
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(reported, 50);
    EXPECT_EQ(result.nodes, 50);
}

// A count stopped early says what it proved: the solutions one run of the search found all
// differ, so the most a run found is a lower bound, never more than the whole count, and it
// grows the longer the count may run.
TEST(SolutionCounter, ACancelledCountIsWhatWasProvenSoFar) {
    auto state = BoardFromRows({"# 15\\ 15\\ 15\\", "\\15 . . .", "\\15 . . .", "\\15 . . ."});
    // A count with a limit of one million gives the whole count and the node total, and that total
    // bounds the stopping points below.
    CountOptions whole;
    whole.limit = 1000000;
    const SolutionCount all = CountSolutions(*state, whole);
    ASSERT_TRUE(all.complete);
    ASSERT_GT(all.count, 10);
    int before = 0;
    bool pastTwo = false;
    // Stopping points grow by 1 + stopAt/4: 1, 2, 3, 4, 6, 8, 11, 14, 18, 23 and so on. They stay
    // below the whole node total, so each run is expected to be cancelled before its search ends.
    for (std::int64_t stopAt = 1; stopAt < all.nodes; stopAt += 1 + stopAt / 4) {
        std::atomic<bool> cancel{false};
        CountOptions options;
        options.limit = 1000000;
        options.cancel = &cancel;
        // With a report after every node, the flag goes up as soon as stopAt nodes have been
        // reached.
        options.progressInterval = 1;
        options.progress = [&](std::int64_t nodes) { cancel = nodes >= stopAt; };
        const SolutionCount stopped = CountSolutions(*state, options);
        ASSERT_TRUE(stopped.cancelled) << stopAt;
        EXPECT_FALSE(stopped.complete);
        EXPECT_LE(stopped.count, all.count) << stopAt;
        // A later stop must have found at least as many solutions as the one before it, and never
        // more than the whole count.
        EXPECT_GE(stopped.count, before) << stopAt;
        before = stopped.count;
        pastTwo = pastTwo || stopped.count > 2;
        if (stopped.count >= 2) {
            EXPECT_TRUE(Fills(*state, options.nonConsecutive, stopped.second));
        }
    }
    // At least one stop must have found more than two solutions, so the lower bound is seen
    // growing past the first pair.
    EXPECT_TRUE(pastTwo);
}

}  // namespace
}  // namespace tallix::test
