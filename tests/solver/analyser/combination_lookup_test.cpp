// The combination lookup, the initial run filter and the sum limits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "solver/SolverTestSupport.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/runs/RunTables.h"

namespace tallix::test {
namespace {

// Each call starts from a fresh Analysis and Puzzle, so no earlier lookup shows through. It
// returns all ten bytes of comboMask.
std::string Lookup(int sum, int length, int* impossible = nullptr) {
    Analysis analysis;
    Puzzle puzzle;
    LookupCombination(puzzle, analysis, sum, length);
    if (impossible != nullptr) {
        *impossible = analysis.comboImpossible;
    }
    return std::string(puzzle.comboMask, sizeof puzzle.comboMask);
}

TEST(CombinationLookup, GivesTheDigitsThatFitSomeCombination) {
    struct Row {
        int sum;
        int length;
        const char* mask;
        int impossible;
    };
    // 12 over three and 30 over two give the same mask, because every digit fits some combination
    // of 12 over three. So only comboImpossible tells an impossible sum apart from a wide-open
    // one.
    const Row rows[] = {
        {3, 2, "9001111111", 0},  {4, 2, "9010111111", 0},  {6, 2, "9001001111", 0},
        {16, 2, "9111111010", 0}, {17, 2, "9111111100", 0}, {12, 3, "9000000000", 0},
        {20, 3, "9110000000", 0}, {24, 3, "9111111000", 0}, {12, 4, "9000000111", 0},
        {34, 5, "9111010000", 0}, {29, 7, "9000000101", 0}, {40, 8, "9000010000", 0},
        {45, 9, "9000000000", 0}, {30, 2, "9000000000", 1},
    };
    for (const Row& row : rows) {
        int impossible = -1;
        EXPECT_EQ(Lookup(row.sum, row.length, &impossible), row.mask)
            << row.sum << " over " << row.length;
        EXPECT_EQ(impossible, row.impossible) << row.sum << " over " << row.length;
    }
}

TEST(CombinationLookup, ReachesExactlyTheSumsOfEachLength) {
    // length: lowest and highest reachable sum.
    const int reach[10][2] = {{0, 0},   {1, 9},   {3, 17},  {6, 24},  {10, 30},
                              {15, 35}, {21, 39}, {28, 42}, {36, 44}, {45, 45}};
    // Lengths 0 and 10 to 12 have no reachable sum. For length n, the lowest sum is 1 + ... + n
    // and the highest is the sum of the n largest digits, so length 3 reaches 6 to 24.
    for (int length = 0; length <= 12; ++length) {
        for (int sum = 1; sum <= 45; ++sum) {
            const bool reachable =
                length >= 1 && length <= 9 && sum >= reach[length][0] && sum <= reach[length][1];
            int impossible = -1;
            const std::string mask = Lookup(sum, length, &impossible);
            EXPECT_EQ(impossible, reachable ? 0 : 1) << sum << " over " << length;
            if (!reachable) {
                // Every unreachable pair gives the same mask, whatever the sum or length.
                EXPECT_EQ(mask, "9000000000");
            }
        }
    }
}

TEST(CombinationLookup, TakesFortySevenPatterns) {
    std::set<std::string> patterns;
    for (int length = 0; length <= 12; ++length) {
        for (int sum = 1; sum <= 45; ++sum) {
            // Collects the distinct masks of all 585 sum and length pairs, with the unreachable
            // ones sharing a single mask.
            patterns.insert(Lookup(sum, length));
        }
    }
    EXPECT_EQ(patterns.size(), 47u);
}

TEST(CombinationLookup, OverwritesAnEarlierResult) {
    Analysis analysis;
    Puzzle puzzle;
    // 30 over two fails first, so the later lookup must clear both the flag and the mask.
    LookupCombination(puzzle, analysis, 30, 2);
    LookupCombination(puzzle, analysis, 17, 2);
    EXPECT_EQ(analysis.comboImpossible, 0);
    EXPECT_EQ(std::string(puzzle.comboMask, 10), "9111111100");
}

TEST(SumLimits, SelectExactlyTheRunsWithOneCombination) {
    // cells: visited when the sum is at most low or at least high.
    const int limits[][3] = {{3, 7, 23}, {4, 11, 29}, {5, 16, 34}, {6, 22, 38}, {7, 29, 41}};
    // For 3 cells the limits are 7 and 23. Sums up to 7 (1+2+4) and from 23 (6+8+9) on have one
    // combination each, while every sum between them has more.
    for (const auto& limit : limits) {
        const int cells = limit[0];
        for (int sum = -5; sum <= 50; ++sum) {
            EXPECT_EQ(WithinSumLimits(cells, sum), sum <= limit[1] || sum >= limit[2])
                << sum << " over " << cells;
            // The cross-check runs only where a combination exists, because outside that range
            // WithinSumLimits is still true for very small and very large sums.
            if (CombinationsOf(sum, cells).exists) {
                EXPECT_EQ(WithinSumLimits(cells, sum), CombinationsOf(sum, cells).count == 1)
                    << sum << " over " << cells;
            }
        }
    }
    for (int sum = -5; sum <= 50; ++sum) {
        EXPECT_TRUE(WithinSumLimits(8, sum));
        EXPECT_TRUE(WithinSumLimits(9, sum));
        // Runs of 8 and 9 cells always pass, and lengths outside 3 to 9 never do, two-cell runs
        // included.
        for (int cells : {-1, 0, 1, 2, 10}) {
            EXPECT_FALSE(WithinSumLimits(cells, sum));
        }
    }
}

// PrepareAnalysis runs before InitialRunFilter so that the run records the filter consumes are
// already open.
std::unique_ptr<Puzzle> Filtered(const std::vector<std::string>& rows, Analysis& analysis) {
    auto state = BoardFromRows(rows);
    PrepareAnalysis(*state, analysis);
    InitialRunFilter(*state, analysis);
    return state;
}

TEST(InitialRunFilter, KeepsOnlyTheDigitsOfEachRunsCombinations) {
    Analysis analysis;
    auto state = Filtered(
        {
            "#   16\\  #",
            "\\17  .   .",
            "#    .   #",
        },
        analysis);
    EXPECT_EQ(state->status, Status::None);
    EXPECT_EQ(Candidates(*state, 1, 1), "9");  // down 16 over two: {7,9}; across 17: {8,9}
    EXPECT_EQ(Candidates(*state, 2, 1), "89");
    EXPECT_EQ(Candidates(*state, 1, 2), "79");
    // PrepareAnalysis sets these flags to 1, and the filter clears them once the run is handled.
    EXPECT_EQ(state->grid[0][1].acrossDirty(), 0);
    EXPECT_EQ(state->grid[1][0].downDirty(), 0);
}

TEST(InitialRunFilter, AppliesSmallSumsAndLeavesOpenOnes) {
    Analysis analysis;
    auto state = Filtered(
        {
            "#   #  #  #",
            "\\12 . . .",
            "\\6  . . #",
        },
        analysis);
    // 12 over three cells fits every digit, so this run is left as it was.
    EXPECT_EQ(Candidates(*state, 1, 1), "123456789");
    EXPECT_EQ(Candidates(*state, 1, 2), "1245");
    EXPECT_EQ(Candidates(*state, 2, 2), "1245");
    // sweepChanged stays 0 even though candidates were removed.
    EXPECT_EQ(analysis.sweepChanged, 0);
    EXPECT_EQ(std::string(state->comboMask, 10), "9001001111");  // the last run filtered
}

TEST(InitialRunFilter, ReportsTheLastClueThatNoCombinationMakes) {
    struct Case {
        const char* why;
        std::vector<std::string> rows;
        int column, row, kind;
    };
    // In the last case, the clue cell holds 40 down over one cell and 30 across over two, and both
    // fail. The down clue is the one reported, since it is checked after the across one.
    const Case cases[] = {
        {"30 over two", {"# #  #", "\\30 . .", "# # #"}, 0, 1, 1},
        {"nothing after the clue", {"# # # #", "\\5 # . .", "# # # #"}, 0, 1, 1},
        {"12 on a cell followed by the edge", {"# # \\12", "# . .", "# # #"}, 2, 0, 1},
        {"ten cells",
         {"# # # # # # # # # # #", "\\45 . . . . . . . . . .", "# # # # # # # # # # #"},
         0,
         1,
         1},
        {"two failures: the later one",
         {"# # # #", "\\30 . . #", "# \\30 . .", "# # # #"},
         1,
         2,
         1},
        {"down after across in one cell",
         {"# # # #", "40\\30 . . #", ". # # #", "# # # #"},
         0,
         1,
         2},
    };
    for (const Case& c : cases) {
        auto state = BoardFromRows(c.rows);
        Analysis analysis;
        // A stale error column that the report must overwrite.
        analysis.errorColumn = 7;
        PrepareAnalysis(*state, analysis);
        InitialRunFilter(*state, analysis);
        EXPECT_TRUE(ContradictionAt(*state, analysis, c.kind, c.column, c.row)) << c.why;
    }
}

TEST(InitialRunFilter, LeavesAFailingRunsCellsOpenAndGoesOn) {
    Analysis analysis;
    auto state = Filtered(
        {
            "#  #  #",
            "\\30 . .",
            "\\3  . .",
        },
        analysis);
    EXPECT_EQ(state->status, Status::Contradiction);
    EXPECT_EQ(Candidates(*state, 1, 1), "123456789");
    EXPECT_EQ(Candidates(*state, 1, 2), "12");  // the run after the failure is still filtered
    // comboImpossible reflects only the last lookup, 3 over two, which succeeded.
    EXPECT_EQ(analysis.comboImpossible, 0);
}

TEST(InitialRunFilter, OpensNoRecordForCluesOutOfRange) {
    Analysis analysis;
    auto state = Filtered(
        {
            "#   #  #",
            "\\2  .  .",
            "\\46 .  .",
            "\\0  .  .",
        },
        analysis);
    for (int y = 1; y <= 3; ++y) {
        const Cell& clue = state->grid[0][y];
        EXPECT_EQ(clue.acrossRemainingSum(), 0);
        EXPECT_EQ(clue.acrossRemainingCells(), 0);
        EXPECT_EQ(clue.acrossDirty(), 0);
        // No record means no filtering, so 2, 46 and 0 over two cells raise no contradiction and
        // every digit stays.
        EXPECT_EQ(Candidates(*state, 1, y), "123456789");
    }
    EXPECT_EQ(state->status, Status::None);
}

}  // namespace
}  // namespace tallix::test
