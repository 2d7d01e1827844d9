// The analyser as a whole: preparation, verdicts, trial steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "solver/SolverTestSupport.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/runs/RunTables.h"

namespace tallix::test {
namespace {

// The example of the rules dialog, and its solution.
std::unique_ptr<Puzzle> RulesExample() {
    // Rows are read with # for black, . for an open cell, a number before a backslash as a down
    // clue and one after it as an across clue. The solution checks below bear this out: (1,0)
    // holds down 13 = 9 + 4, and (0,1) holds across 13 = 9 + 4.
    return BoardFromRows({
        "#    13\\ 7\\ #",
        "\\13 .    .   4\\",
        "\\8  .    .   .",
        "#    \\3  .   .",
    });
}

// True when every run of the board holds distinct digits adding up to its clue, and in the
// non-consecutive variant no two side-by-side digits differ by one.
bool IsValidSolution(const Puzzle& puzzle, bool nonConsecutive) {
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            const Cell& cell = puzzle.grid[x][y];
            if (!cell.isBlack()) {
                // An open cell left without a digit means the board is not solved.
                if (!cell.holdsDigit()) {
                    return false;
                }
                // Only the right and lower neighbours are compared, so each adjacent pair is
                // checked once. For example, 4 beside 5 fails and 4 beside 6 passes.
                if (nonConsecutive && x + 1 < puzzle.width && puzzle.grid[x + 1][y].holdsDigit() &&
                    std::abs(puzzle.grid[x + 1][y].digit() - cell.digit()) == 1) {
                    return false;
                }
                if (nonConsecutive && y + 1 < puzzle.height && puzzle.grid[x][y + 1].holdsDigit() &&
                    std::abs(puzzle.grid[x][y + 1].digit() - cell.digit()) == 1) {
                    return false;
                }
                continue;
            }
            // A black cell checks the run that follows it in each direction against its clue for
            // that direction.
            for (Direction direction : {Direction::Across, Direction::Down}) {
                const int dx = direction == Direction::Across ? 1 : 0;
                int sum = 0;
                int seen = 0;
                // Across (dx 1) starts at (x+1, y) and steps right; down (dx 0) starts at (x, y+1)
                // and steps down.
                int cx = x + dx;
                int cy = y + 1 - dx;
                for (; cx < puzzle.width && cy < puzzle.height && !puzzle.grid[cx][cy].isBlack();
                     cx += dx, cy += 1 - dx) {
                    const int d = puzzle.grid[cx][cy].digit();
                    // seen holds bit d for each digit met so far, so a digit repeated within the
                    // run fails.
                    if (seen & (1 << d)) {
                        return false;
                    }
                    seen |= 1 << d;
                    sum += d;
                }
                // A run of no cells (clue cell at the edge or right before another black cell)
                // leaves seen at 0, and its clue goes unchecked.
                if (seen != 0 && sum != cell.clue(direction)) {
                    return false;
                }
            }
        }
    }
    return true;
}

TEST(AutoSolve, SolvesTheRulesExampleWithTheRulePassesAlone) {
    Analysis analysis;
    auto state = RulesExample();
    // The status starts as Analysing, and the verdict must replace it.
    state->status = Status::Analysing;
    AutoSolve(*state, analysis);
    EXPECT_EQ(state->status, Status::Solved);
    // The rule passes alone settle this board, so no trial round is counted.
    EXPECT_EQ(analysis.trialRounds, 0);
    EXPECT_EQ(analysis.emptyCount, 0);
    // This table is indexed [row][column] for readability, while the grid is [column][row]. A
    // placed digit reads back as 20 plus the digit, so (1,1) expects 29.
    const int solution[4][4] = {{0, 0, 0, 0}, {0, 9, 4, 0}, {0, 4, 1, 3}, {0, 0, 2, 1}};
    for (int y = 1; y < 4; ++y) {
        for (int x = 1; x < 4; ++x) {
            if (solution[y][x] != 0) {
                EXPECT_EQ(state->grid[x][y].content(), 20 + solution[y][x]) << x << "," << y;
            }
        }
    }
    // Each placement takes its digit and one cell off both of its clues, so a full board leaves
    // every remaining sum and count at zero. For example, across 13 at (0,1) loses 9 and then 4.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const Cell& cell = state->grid[x][y];
            if (cell.isBlack()) {
                EXPECT_EQ(cell.acrossRemainingSum(), 0);
                EXPECT_EQ(cell.acrossRemainingCells(), 0);
                EXPECT_EQ(cell.downRemainingSum(), 0);
                EXPECT_EQ(cell.downRemainingCells(), 0);
            }
        }
    }
}

TEST(AutoSolve, DiscardsDigitsEnteredByHand) {
    Analysis analysis;
    auto state = RulesExample();
    state->grid[1][1].setDigit(4);        // wrong
    state->grid[2][2].setExcluded(1, 1);  // and a stray flag
    // Preparation clears digits and flags entered by hand, so the solve still reaches 9 at (1,1)
    // and 1 at (2,2).
    AutoSolve(*state, analysis);
    EXPECT_EQ(state->status, Status::Solved);
    EXPECT_EQ(state->grid[1][1].content(), 29);
    EXPECT_EQ(state->grid[2][2].content(), 21);
}

TEST(AutoSolve, CallsABoardWithoutWhiteCellsSolved) {
    Analysis analysis;
    auto state = BoardFromRows({"# # # # #", "# # # # #", "# # # # #", "# # # # #", "# # # # #"});
    // A stale round count must be reset even though no trial runs.
    analysis.trialRounds = 9;
    AutoSolve(*state, analysis);
    // With no open cell, the first settle already ends solved.
    EXPECT_EQ(state->status, Status::Solved);
    EXPECT_EQ(analysis.trialRounds, 0);
    EXPECT_EQ(analysis.emptyCount, 0);
}

TEST(AutoSolve, StopsAfterOneCycleWhenAClueCannotBeMade) {
    Analysis analysis;
    // The across clue 5 at (0,3) has a run of no cells, so no combination can make it.
    auto state = BoardFromRows({
        "#  3\\ 4\\",
        "\\3 .  .",
        "\\4 .  .",
        "\\5 #  #",
    });
    AutoSolve(*state, analysis);
    // The recorded error must point at that clue cell, column 0, row 3.
    EXPECT_TRUE(ContradictionAt(*state, analysis, 1, 0, 3));
    EXPECT_EQ(analysis.trialRounds, 0);
    EXPECT_EQ(state->grid[2][1].content(), 21);  // the one cycle still ran and filled the board,
    EXPECT_EQ(analysis.emptyCount, 0);           // but the broken clue decides the verdict
}

TEST(AutoSolve, ReportsAComboImpossibleLeftByAnEarlierAnalysisWhenNoClueClearsIt) {
    Analysis analysis;
    auto state = BoardFromRows({"# # #", "# . .", "# . ."});
    // No cell carries a clue, so nothing resets this leftover 1, and it becomes a contradiction at
    // the first open cell, (1,1).
    analysis.comboImpossible = 1;
    AutoSolve(*state, analysis);
    EXPECT_TRUE(ContradictionAt(*state, analysis, 0, 1, 1));
}

TEST(AutoSolve, GivesUpWithTheCandidatesLeftWhenNoTrialHelps) {
    Analysis analysis;
    // Two solutions: {1,2 / 2,1}: nothing can be ruled out.
    auto state = BoardFromRows({
        "#  3\\ 3\\",
        "\\3 .  .",
        "\\3 .  .",
    });
    AutoSolve(*state, analysis);
    EXPECT_EQ(state->status, Status::Unsolvable);
    // One round tries every candidate of every cell; none fails, so the solver gives up after that
    // single round with all four cells still open.
    EXPECT_EQ(analysis.trialRounds, 1);
    EXPECT_EQ(analysis.emptyCount, 4);
    for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y) {
            EXPECT_EQ(Candidates(*state, x, y), "12");
        }
    }
}

TEST(PrepareAnalysis, OpensRecordsEmptiesCellsAndKeepsTheErrorPlace) {
    Analysis analysis;
    auto state = RulesExample();
    state->grid[1][1].setDigit(4);
    state->grid[0][1].remainingSum(Direction::Across) = 99;
    analysis.errorColumn = 5;
    analysis.errorRow = 6;
    analysis.errorKind = 2;
    analysis.trialRounds = 3;
    state->status = Status::Analysing;
    PrepareAnalysis(*state, analysis);
    // The hand-entered digit makes (1,1) open again, so all seven white cells count: two in row 1,
    // three in row 2 and two in row 3.
    EXPECT_EQ(analysis.emptyCount, 7);
    EXPECT_EQ(analysis.trialRounds, 0);
    EXPECT_EQ(state->status, Status::None);
    // The error place left by an earlier analysis survives preparation.
    EXPECT_EQ(analysis.errorColumn, 5);
    EXPECT_EQ(analysis.errorRow, 6);
    EXPECT_EQ(analysis.errorKind, 2);
    EXPECT_EQ(state->grid[1][1].content(), 0);
    const Cell& clue = state->grid[0][1];
    // The stale 99 is replaced by the clue 13, with its run of two cells and the dirty flag set
    // for the first filter. There is no down clue here, so that side stays 0.
    EXPECT_EQ(clue.acrossRemainingSum(), 13);
    EXPECT_EQ(clue.acrossRemainingCells(), 2);
    EXPECT_EQ(clue.acrossDirty(), 1);
    EXPECT_EQ(clue.downRemainingSum(), 0);
    EXPECT_EQ(state->grid[3][1].downRemainingCells(), 2);
    EXPECT_EQ(state->grid[1][3].acrossRemainingCells(), 2);
}

// The first candidate, in board order, whose assumption ends in a contradiction.
bool FirstFailingCandidate(const Puzzle& start, const Analysis& analysisAtStart, int& column,
                           int& row, int& digit) {
    // Board order is column by column from (1,1), with each cell's digits ascending; row 0 and
    // column 0 are skipped.
    for (int x = 1; x < start.width; ++x) {
        for (int y = 1; y < start.height; ++y) {
            for (int d = 1; d <= 9; ++d) {
                // Only open cells, and digits not yet ruled out in them, are tried.
                if (!start.grid[x][y].isEmptyWhite() || start.grid[x][y].excluded(d) != 0) {
                    continue;
                }
                // Each assumption runs on its own copy of the board and of the analysis, so start
                // is left as it was.
                auto copy = std::make_unique<Puzzle>(start);
                Analysis analysis = analysisAtStart;
                PropagateAssumption(*copy, analysis, x, y, d);
                if (copy->status == Status::Contradiction) {
                    column = x;
                    row = y;
                    digit = d;
                    return true;
                }
            }
        }
    }
    return false;
}

TEST(EliminateByTrial, RemovesOnlyTheFirstCandidateThatFails) {
    int steps = 0;
    // Seeds are tried until twelve trial steps have been checked or the forty seeds run out.
    for (std::uint32_t seed = 1; seed <= 40 && steps < 12; ++seed) {
        auto puzzle = std::make_unique<Puzzle>();
        test::GeneratorOptions options;
        options.width = 8;
        options.height = 8;
        test::GeneratePuzzle(*puzzle, seed, options);
        Analysis analysis;
        PrepareAnalysis(*puzzle, analysis);
        InitialRunFilter(*puzzle, analysis);
        // The board settles by rule passes alone, so the trial step below meets a board at rest.
        do {
            RunSweepCycle(*puzzle, analysis);
        } while (puzzle->status == Status::None && analysis.sweepChanged == 1);
        // Boards already decided, or already filled by the rules, offer no trial step to check.
        if (puzzle->status != Status::None || analysis.emptyCount == 0) {
            continue;
        }
        int column = 0;
        int row = 0;
        int digit = 0;
        // The expected outcome is worked out before EliminateByTrial changes the board.
        const bool fails = FirstFailingCandidate(*puzzle, analysis, column, row, digit);
        auto before = std::make_unique<Puzzle>(*puzzle);
        EliminateByTrial(*puzzle, analysis);
        ++steps;
        // With no failing candidate, the board must be marked Unsolvable with its cells untouched.
        if (!fails) {
            EXPECT_EQ(puzzle->status, Status::Unsolvable);
            EXPECT_EQ(std::memcmp(puzzle->grid, before->grid, sizeof puzzle->grid), 0);
            continue;
        }
        EXPECT_EQ(puzzle->status, Status::None);
        EXPECT_EQ(analysis.comboImpossible, 0);
        // Otherwise the only change allowed is the one flag for the first failing candidate; the
        // byte compare covers every cell.
        before->grid[column][row].setExcluded(digit, 1);
        EXPECT_EQ(std::memcmp(puzzle->grid, before->grid, sizeof puzzle->grid), 0) << seed;
    }
    // Most of the boards must actually reach a trial step for the check to count.
    EXPECT_GE(steps, 10);
}

TEST(AutoSolve, SolvesGeneratedPuzzlesToValidSolutions) {
    int solved = 0;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        auto puzzle = std::make_unique<Puzzle>();
        test::GeneratorOptions options;  // dense layouts: short runs, often one solution
        // Sizes run from 6 to 12 columns and from 6 to 10 rows; every third seed uses the
        // non-consecutive rule.
        options.width = 6 + static_cast<int>(seed % 7);
        options.height = 6 + static_cast<int>(seed % 5);
        options.blackPercent = 60;
        options.nonConsecutive = seed % 3 == 0;
        test::GeneratePuzzle(*puzzle, seed, options);
        Analysis analysis;
        // The analysis must use the rule set the puzzle was generated with.
        analysis.nonConsecutive = options.nonConsecutive;
        AutoSolve(*puzzle, analysis);
        // Every run of AutoSolve must end in one of its three verdicts.
        ASSERT_TRUE(puzzle->status == Status::Contradiction ||
                    puzzle->status == Status::Unsolvable || puzzle->status == Status::Solved);
        if (puzzle->status == Status::Solved) {
            ++solved;
            // Solved boards are checked against the rules without going through the solver.
            EXPECT_TRUE(IsValidSolution(*puzzle, analysis.nonConsecutive)) << seed;
            EXPECT_EQ(analysis.emptyCount, 0);
        } else {
            // The clues come from a valid fill: one rule pass or trial never proves them wrong.
            EXPECT_EQ(puzzle->status, Status::Unsolvable) << seed;
        }
    }
    // At least eleven of the eighty boards must be solved.
    EXPECT_GT(solved, 10);
}

}  // namespace
}  // namespace tallix::test
