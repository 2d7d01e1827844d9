// Whatever the board holds (a damaged file can bring anything), the analyser stays inside the
// grid and its tables, ends, and gives the same result as the plain analysis.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/play/BoardOperations.h"
#include "solver/SolverTestSupport.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/PairBoundRules.h"
#include "solver/analyser/SolverDriver.h"

namespace tallix::test {
namespace {

// Runs AutoSolve and AutoSolvePlain on two copies with the same start and analysis. It then
// requires equal boards, equal analyses and one of the three end statuses. A run that stops early
// or ends with any other status fails.
void ExpectBothAgree(Puzzle& puzzle, const Analysis& before = Analysis()) {
    auto plain = std::make_unique<Puzzle>(puzzle);
    Analysis analysis = before;
    Analysis plainAnalysis = before;
    AutoSolve(puzzle, analysis);
    AutoSolvePlain(*plain, plainAnalysis);
    EXPECT_TRUE(SameState(puzzle, *plain, Compared::Analysis));
    EXPECT_TRUE(SameAnalysis(analysis, plainAnalysis));
    EXPECT_TRUE(puzzle.status == Status::Contradiction || puzzle.status == Status::Unsolvable ||
                puzzle.status == Status::Solved);
}

TEST(BoundsSafety, WhiteCellsInTheClueBorderEndTheWalksAtTheGridsEdge) {
    // Row 0 and column 0, the clue border, hold white cells, among them (0,0), (2,0), (0,1) and
    // (0,3).
    auto state = BoardFromRows({
        ". 4\\ . #",
        ". .   . .",
        "\\3 .  . #",
        ". .   # .",
    });
    ExpectBothAgree(*state);
    EXPECT_NE(state->status, Status::Solved);  // border cells can never be filled
}

TEST(BoundsSafety, WhiteCellsAtTheFarEdgeOfTheGrid) {
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->width = 25;
    puzzle->height = 35;
    // ClearBoard first sets the fields outside the grid to their start values. The loop below then
    // makes every cell white.
    ClearBoard(*puzzle);
    for (int x = 0; x < kGridColumns; ++x) {  // column 25 and row 35 white as well
        for (int y = 0; y < kGridRows; ++y) {
            puzzle->grid[x][y] = Cell{};
        }
    }
    // Only the corner stays black, with clues of 45 over runs far longer than nine cells. No
    // combination makes those sums, hence the contradiction.
    puzzle->grid[0][0].setContent(kBlack);
    puzzle->grid[0][0].setAcrossClue(45);
    puzzle->grid[0][0].setDownClue(45);
    Analysis analysis;
    analysis.nonConsecutive = true;
    ExpectBothAgree(*puzzle, analysis);
    EXPECT_EQ(puzzle->status, Status::Contradiction);
}

TEST(BoundsSafety, ASizeBeyondTheGridIsClampedToIt) {
    // 26, 40 and 127 lie beyond the grid, -5 and 0 are below any board, and 3 is under the
    // generated size. The height is ten more, so 127 gives 137, which the int8_t cast turns
    // negative.
    for (int size : {26, 40, 127, -5, 0, 3}) {
        auto puzzle = std::make_unique<Puzzle>();
        test::GeneratorOptions options;
        options.width = 25;
        options.height = 35;
        options.blackPercent = 60;
        test::GeneratePuzzle(*puzzle, 5, options);
        puzzle->width = static_cast<std::int8_t>(size);
        puzzle->height = static_cast<std::int8_t>(size + 10);
        puzzle->grid[25][3] = Cell{};  // a white cell in the last column of the grid
        ExpectBothAgree(*puzzle);
    }
}

TEST(BoundsSafety, CluesOfAnyValueOpenRecordsOnlyFromThreeToFortyFive) {
    Analysis analysis;
    // The values run from the int8 minimum to its maximum, on both sides of the range 3 to 45.
    for (int clue : {-128, -1, 0, 1, 2, 3, 45, 46, 127}) {
        const std::string c = std::to_string(clue);
        auto state = BoardFromRows({
            "#       " + c + "\\ #",
            "\\" + c + " .     .",
            "#       .     .",
        });
        Analysis analysis;
        PrepareAnalysis(*state, analysis);
        // The range is the only test. For example, 45 over a run of two cells still opens a
        // record, even though no two digits add up to it.
        const bool opens = clue >= 3 && clue <= 45;
        EXPECT_EQ(state->grid[0][1].acrossRemainingSum(), opens ? clue : 0) << clue;
        EXPECT_EQ(state->grid[0][1].acrossDirty(), opens ? 1 : 0) << clue;
        ExpectBothAgree(*state, analysis);
    }
}

// One across run of 24 white cells under a clue of 45: far longer than any real run.
std::unique_ptr<Puzzle> LongAcrossRun() {
    std::string border = "#";
    std::string row = "\\45";
    // Each pass adds one black border cell and one white run cell, so the rows end 25 cells wide
    // with 24 cells in the run.
    for (int i = 0; i < 24; ++i) {
        border += " #";
        row += " .";
    }
    return BoardFromRows({border, row, border});
}

TEST(BoundsSafety, RunsLongerThanNineCellsFillThePairTableOnlyUpToItsSize) {
    Analysis analysis;
    auto state = LongAcrossRun();
    PrepareAnalysis(*state, analysis);
    for (int x = 1; x <= 24; ++x) {
        SetCandidates(*state, x, 1, "12");
    }
    NakedPairSweep(*state, analysis);
    // The first two cells form the pair {1,2}. That removes 1 and 2 from the 22 cells after them
    // and leaves those cells empty.
    EXPECT_EQ(Candidates(*state, 1, 1), "12");
    EXPECT_EQ(Candidates(*state, 2, 1), "12");
    for (int x = 3; x <= 24; ++x) {
        EXPECT_EQ(Candidates(*state, x, 1), "") << x;
    }
}

TEST(BoundsSafety, ARecordClaimingFewCellsOnALongRunFillsTheBoundTableOnlyUpToItsSize) {
    Analysis analysis;
    auto state = LongAcrossRun();
    PrepareAnalysis(*state, analysis);
    state->grid[0][1].remainingCells(Direction::Across) = 3;  // only a damaged record can say so
    state->grid[0][1].remainingSum(Direction::Across) = 6;
    // The sweep reads at most nine of the run's cells, so only those cells feel the bound.
    SumBoundSweep(*state, analysis);
    EXPECT_EQ(Candidates(*state, 1, 1), "");            // nine collected: low = 8 > 6
    EXPECT_EQ(Candidates(*state, 10, 1), "123456789");  // never collected
}

TEST(BoundsSafety, LongRunsAndOpenBoardsEndOnEveryVariant) {
    // Forty seeds of a full 25 by 35 board at 45 percent black. Only the end status and a
    // non-negative emptyCount are checked here, not agreement with the plain solver.
    for (std::uint32_t seed = 300; seed < 340; ++seed) {
        auto puzzle = std::make_unique<Puzzle>();
        Analysis analysis;
        test::GeneratorOptions options;
        options.width = 25;
        options.height = 35;
        options.blackPercent = 45;
        test::GeneratePuzzle(*puzzle, seed, options);
        // Whiten a few black cells: runs longer than nine cells, clues over nothing.
        test::Random random(seed);
        for (int i = 0; i < 6; ++i) {
            // Positions start at 1, so the clue border in row 0 and column 0 stays as generated.
            const int x = 1 + random.Below(24);
            const int y = 1 + random.Below(34);
            if (puzzle->grid[x][y].isBlack()) {
                puzzle->grid[x][y] = Cell{};
            }
        }
        AutoSolve(*puzzle, analysis);
        EXPECT_TRUE(puzzle->status == Status::Contradiction ||
                    puzzle->status == Status::Unsolvable || puzzle->status == Status::Solved);
        EXPECT_GE(analysis.emptyCount, 0);
    }
}

}  // namespace
}  // namespace tallix::test
