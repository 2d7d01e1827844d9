// Placing a digit with its consequences, and the single-candidate and hidden-single rules.
#include <gtest/gtest.h>

#include <string>

#include "solver/SolverTestSupport.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/DigitPlacement.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/runs/RunTables.h"

namespace tallix::test {
namespace {

// Builds the board, prepares the analysis and runs the initial run filter, then clears
// sweepChanged so each check sees only the flag raised by the step under test.
std::unique_ptr<Puzzle> Prepared(const std::vector<std::string>& rows, Analysis& analysis) {
    auto state = BoardFromRows(rows);
    PrepareAnalysis(*state, analysis);
    InitialRunFilter(*state, analysis);
    analysis.sweepChanged = 0;
    return state;
}

// Placing 5 in the 12 run leaves (7, 2), whose combinations {1,6}, {2,5} and {3,4} drop 7 to 9;
// the 9 column leaves (4, 1), so the cell below can hold only 4.
TEST(PlaceDigit, UpdatesBothRunsAndRefiltersTheRest) {
    Analysis analysis;
    auto state = Prepared(
        {
            "#   #  9\\ #",
            "\\12 .  .  .",
            "#   #  .  #",
        },
        analysis);
    const int emptyBefore = analysis.emptyCount;
    PlaceDigit(*state, analysis, 2, 1, 5);
    const Cell& across = state->grid[0][1];
    EXPECT_EQ(across.acrossRemainingSum(), 7);
    EXPECT_EQ(across.acrossRemainingCells(), 2);
    EXPECT_EQ(Candidates(*state, 1, 1), "12346");  // 5 taken, (7, 2) rules out 7, 8, 9
    EXPECT_EQ(Candidates(*state, 3, 1), "12346");
    const Cell& down = state->grid[2][0];
    EXPECT_EQ(down.downRemainingSum(), 4);
    EXPECT_EQ(down.downRemainingCells(), 1);
    EXPECT_EQ(Candidates(*state, 2, 2), "4");
    EXPECT_EQ(std::string(state->comboMask, 10), "9111011111");  // the down lookup came last
    EXPECT_EQ(state->grid[2][1].content(), 25);
    EXPECT_EQ(Candidates(*state, 2, 1), "");
    EXPECT_EQ(analysis.comboImpossible, 0);
    EXPECT_EQ(analysis.emptyCount, emptyBefore - 1);
    EXPECT_EQ(analysis.sweepChanged, 1);
}

TEST(PlaceDigit, CompletesARunWithoutALookup) {
    Analysis analysis;
    auto state = Prepared(
        {
            "# 4\\ #",
            "\\3 . .",
            "# . #",
        },
        analysis);
    PlaceDigit(*state, analysis, 1, 1, 1);
    // Known bytes go into comboMask after the first placement, so finding them unchanged shows
    // that completing the run did no lookup.
    std::memcpy(state->comboMask, "9000000000", 10);
    PlaceDigit(*state, analysis, 2, 1, 2);  // across (0, 0); down of column 2 has no clue
    EXPECT_EQ(state->grid[0][1].acrossRemainingSum(), 0);
    EXPECT_EQ(state->grid[0][1].acrossRemainingCells(), 0);
    EXPECT_EQ(std::string(state->comboMask, 10), "9000000000");
}

TEST(PlaceDigit, RaisesComboImpossibleForARunThatCanNoLongerBeCompleted) {
    Analysis analysis;
    struct Case {
        const char* why;
        std::vector<std::string> rows;
        int x, y, digit, impossible;
    };
    // In the third case the 17 column less 3 leaves 14 for one cell, which no digit makes; in the
    // fourth, 3 meets the across clue with a cell still open and is not flagged.
    const Case cases[] = {
        {"across run without a clue", {"# 6\\ #", "# . .", "# . #"}, 1, 1, 2, 1},
        {"across sum overshot, down still open", {"# 10\\ #", "\\3 . .", "# . #"}, 1, 1, 4, 1},
        {"down sum left that one cell cannot make", {"# 17\\ #", "\\12 . .", "# . #"}, 1, 1, 3, 1},
        {"sum reached with a cell to spare", {"# 10\\ #", "\\3 . .", "# . #"}, 1, 1, 3, 0},
        {"both fine", {"# 10\\ #", "\\3 . .", "# . #"}, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        auto state = Prepared(c.rows, analysis);
        // The flag is preset to the opposite of the expected value, so each case shows PlaceDigit
        // writing it in either direction rather than keeping it.
        analysis.comboImpossible = 1 - c.impossible;
        PlaceDigit(*state, analysis, c.x, c.y, c.digit);
        EXPECT_EQ(analysis.comboImpossible, c.impossible) << c.why;
    }
}

// Each neighbour here shares a run with the placed cell, so it loses the digit itself as well as
// the values one above and one below; 9 and 1 have only one such value.
TEST(PlaceDigit, KeepsNeighboursApartInTheNonConsecutiveVariant) {
    Analysis analysis;
    const std::vector<std::string> rows = {
        "# # # #",
        "# . . .",
        "# # . #",
    };
    struct Case {
        int digit;
        std::string left, right, below;
    };
    const Case cases[] = {
        {4, "126789", "126789", "126789"},  // 5 and 3 leave every empty neighbour
        {9, "1234567", "1234567", "1234567"},
        {1, "3456789", "3456789", "3456789"},
    };
    for (const Case& c : cases) {
        auto state = Prepared(rows, analysis);
        analysis.nonConsecutive = 1;
        // Full candidate sets are given after preparation, so every loss comes from the placement.
        for (int x = 1; x <= 3; ++x) {
            SetCandidates(*state, x, 1, "123456789");
        }
        SetCandidates(*state, 2, 2, "123456789");
        PlaceDigit(*state, analysis, 2, 1, c.digit);
        EXPECT_EQ(Candidates(*state, 1, 1), c.left) << c.digit;
        EXPECT_EQ(Candidates(*state, 3, 1), c.right) << c.digit;
        EXPECT_EQ(Candidates(*state, 2, 2), c.below) << c.digit;
    }
}

// The 5 goes in first; placing 4 beside it then meets a neighbour one apart, and the status is set
// before 3 or 5 is taken from the right-hand cell.
TEST(PlaceDigit, StopsAtANeighbourOneApartWithStatusOne) {
    Analysis analysis;
    auto state = Prepared(
        {
            "# # # #",
            "# . . .",
            "# # # #",
        },
        analysis);
    analysis.nonConsecutive = 1;
    PlaceDigit(*state, analysis, 1, 1, 5);
    SetCandidates(*state, 3, 1, "12346789");
    // Marker values in errorColumn and sweepChanged show that the conflicting placement leaves
    // both untouched.
    analysis.errorColumn = 9;
    analysis.sweepChanged = 0;
    const int emptyBefore = analysis.emptyCount;
    PlaceDigit(*state, analysis, 2, 1, 4);  // 5 on the left: conflict before 5 or 3 leave (3, 1)
    EXPECT_EQ(state->status, Status::Contradiction);
    EXPECT_EQ(state->grid[2][1].content(), 24);
    // The 4 left the right-hand cell through the shared run before the conflict was found, so run
    // exclusion comes before the neighbour check.
    EXPECT_EQ(Candidates(*state, 3, 1), "1236789");  // lost the 4 of its run, not 5 or 3
    // The digit is written but the empty count stays, so a placement that ends in a conflict is
    // not counted.
    EXPECT_EQ(analysis.emptyCount, emptyBefore);
    EXPECT_EQ(analysis.sweepChanged, 0);
    EXPECT_EQ(analysis.errorColumn, 9);
}

// With 3 on the right, placing 4 takes 5 from the left cell first and only then finds the
// conflict, so the left cell keeps 3 but loses 4 and 5.
TEST(PlaceDigit, ExcludesTheLowerNeighbourAfterTheHigherOne) {
    Analysis analysis;
    auto state = Prepared(
        {
            "# # # #",
            "# . . .",
            "# # # #",
        },
        analysis);
    analysis.nonConsecutive = 1;
    PlaceDigit(*state, analysis, 3, 1, 3);
    SetCandidates(*state, 1, 1, "123456789");
    PlaceDigit(*state, analysis, 2, 1, 4);  // 5 leaves (1, 1), then 3 on the right is a conflict
    EXPECT_EQ(state->status, Status::Contradiction);
    EXPECT_EQ(Candidates(*state, 1, 1), "1236789");
}

// Without the variant, only cells that share a run lose the placed digit; the 9 has already left
// every cell through the filter, since no pair summing to 9 uses it.
TEST(PlaceDigit, LeavesOtherNeighboursAloneInTheOrdinaryRules) {
    Analysis analysis;
    auto state = Prepared(
        {
            "#  #  #",
            "\\9 .  .",
            "\\9 .  .",
        },
        analysis);
    PlaceDigit(*state, analysis, 1, 1, 4);
    EXPECT_EQ(Candidates(*state, 2, 2), "12345678");  // diagonal: untouched
    EXPECT_EQ(Candidates(*state, 1, 2), "1235678");   // below: loses the 4 of its column only
}

// Cells are visited column by column, and each placement updates the records before the next cell
// is read: after 1 goes in, the 4 column leaves 3 below it and the 3 row leaves 2 on its right.
TEST(SingleCandidateSweep, PlacesOneAfterAnotherAndStopsAtTheFirstDeadCell) {
    Analysis analysis;
    auto state = Prepared(
        {
            "#  4\\ 5\\",
            "\\3 .  .",
            "\\7 .  .",
        },
        analysis);
    SetCandidates(*state, 1, 1, "1");
    SetCandidates(*state, 1, 2, "13");  // left with 3 once (1,1) holds 1: placed next
    SetCandidates(*state, 2, 1, "12");  // left with 2: placed in the next column
    SetCandidates(*state, 2, 2, "");    // dead
    SingleCandidateSweep(*state, analysis);
    EXPECT_EQ(state->grid[1][1].content(), 21);
    EXPECT_EQ(state->grid[1][2].content(), 23);
    EXPECT_EQ(state->grid[2][1].content(), 22);
    EXPECT_TRUE(ContradictionAt(*state, analysis, 0, 2, 2));
}

// With no clue anywhere, placing 4 leaves the across record unable to complete, and the
// contradiction is reported at the cell just filled.
TEST(SingleCandidateSweep, ReportsAnImpossibleRunAtTheCellJustPlaced) {
    Analysis analysis;
    auto state = Prepared(
        {
            "# #  #",
            "# .  .",
            "# .  .",
        },
        analysis);
    SetCandidates(*state, 1, 1, "4");  // no across clue: the record goes negative
    SingleCandidateSweep(*state, analysis);
    EXPECT_EQ(state->grid[1][1].content(), 24);
    EXPECT_TRUE(ContradictionAt(*state, analysis, 0, 1, 1));
}

// A comboImpossible already set on entry is reported at the first empty cell before anything is
// placed.
TEST(SingleCandidateSweep, ReportsAComboImpossibleLeftFromEarlierAtTheFirstEmptyCell) {
    Analysis analysis;
    auto state = Prepared(
        {
            "# #  #",
            "# .  .",
            "# .  .",
        },
        analysis);
    analysis.comboImpossible = 1;
    SingleCandidateSweep(*state, analysis);
    EXPECT_TRUE(ContradictionAt(*state, analysis, 0, 1, 1));
    EXPECT_EQ(state->grid[1][1].content(), 0);
}

// Placing 5 leaves (10, 2) for the row, while the 4 and 6 columns leave one digit each; the 4
// beside 5 conflicts, yet the 6 is still placed after it.
TEST(SingleCandidateSweep, GoesOnAfterANonConsecutiveConflict) {
    Analysis analysis;
    auto state = Prepared(
        {
            "#   # 4\\ 6\\",
            "\\15 . .  .",
            "#   # #  #",
        },
        analysis);
    PlaceDigit(*state, analysis, 1, 1,
               5);  // its column has no clue: comboImpossible, cleared below
    analysis.comboImpossible = 0;
    analysis.nonConsecutive = 1;
    analysis.errorColumn = 9;
    const int emptyBefore = analysis.emptyCount;
    SingleCandidateSweep(*state, analysis);
    EXPECT_EQ(state->grid[2][1].content(), 24);  // 4 beside 5: status 1, returns early
    EXPECT_EQ(state->grid[3][1].content(), 26);  // the sweep goes on all the same
    EXPECT_EQ(state->status, Status::Contradiction);
    EXPECT_EQ(analysis.errorColumn, 9);
    // Only the 6 is counted; the conflicting 4 is written without lowering the empty count.
    EXPECT_EQ(analysis.emptyCount, emptyBefore - 1);
}

// The only combination of 7 over three cells is {1,2,4}, and 4 appears in one cell alone, so that
// cell is reduced to 4.
TEST(HiddenSingle, GivesTheOnlyCellThatAllowsADigitThatDigit) {
    Analysis analysis;
    auto state = Prepared(
        {
            "#  #  #  #",
            "\\7 .  .  .",
            "#  #  #  #",
        },
        analysis);
    SetCandidates(*state, 1, 1, "12");
    SetCandidates(*state, 2, 1, "124");
    SetCandidates(*state, 3, 1, "12");
    HiddenSingleSweep(*state, analysis);
    EXPECT_EQ(Candidates(*state, 2, 1), "4");
    EXPECT_EQ(analysis.sweepChanged, 1);
}

// Digits are taken in ascending order against the current candidates, so fixing 1 first removes
// the 4 that would otherwise have left 4 in two cells.
TEST(HiddenSingle, CountsEachDigitAfterTheChangesForSmallerOnes) {
    Analysis analysis;
    auto state = Prepared(
        {
            "#  #  #  #",
            "\\7 .  .  .",
            "#  #  #  #",
        },
        analysis);
    SetCandidates(*state, 1, 1, "14");
    SetCandidates(*state, 2, 1, "24");
    SetCandidates(*state, 3, 1, "2");
    // 1 is only in (1,1), which loses 4; then 4 is only in (2,1).
    HiddenSingleSweep(*state, analysis);
    EXPECT_EQ(Candidates(*state, 1, 1), "1");
    EXPECT_EQ(Candidates(*state, 2, 1), "4");
    EXPECT_EQ(Candidates(*state, 3, 1), "2");
}

// 8 over three cells has two combinations, {1,2,5} and {1,3,4}, so that run is skipped and 4 stays
// among the other candidates.
TEST(HiddenSingle, VisitsOnlyRunsWithASingleCombination) {
    Analysis analysis;
    for (int clue : {7, 8}) {
        auto state = Prepared(
            {
                "#  #  #  #",
                "\\" + std::to_string(clue) + " .  .  .",
                "#  #  #  #",
            },
            analysis);
        SetCandidates(*state, 1, 1, "12");
        SetCandidates(*state, 2, 1, "124");
        SetCandidates(*state, 3, 1, "12");
        HiddenSingleSweep(*state, analysis);
        EXPECT_EQ(Candidates(*state, 2, 1), clue == 7 ? "4" : "124") << clue;
    }
}

// 40 over eight cells leaves out only 5, held by the last cell alone; the record is then rewritten
// to 20, and the run is still visited because it has eight cells.
TEST(HiddenSingle, VisitsRunsOfEightOrNineCellsWhateverTheSum) {
    Analysis analysis;
    auto state = Prepared(
        {
            "#   # # # # # # # #",
            "\\40 . . . . . . . .",
            "#   # # # # # # # #",
        },
        analysis);
    for (int x = 1; x <= 8; ++x) {
        SetCandidates(*state, x, 1, "12346789");
    }
    SetCandidates(*state, 8, 1, "123456789");
    state->grid[0][1].remainingSum(Direction::Across) = 20;  // any sum: still visited
    HiddenSingleSweep(*state, analysis);
    EXPECT_EQ(Candidates(*state, 8, 1), "5");
}

}  // namespace
}  // namespace tallix::test
