// The hint: the next cell the analyser's rules fill, the rule and run it names and the sentence;
// a wrong entry first; puzzles without one solution; and the check of the entries so far.
#include "solver/hint/Hint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>

#include "solver/hint/EntryCheck.h"
#include "solver/hint/HintSentence.h"
#include "solver/hint/NextDeduction.h"
#include "solver/counter/SolutionCounter.h"
#include "support/BoardText.h"
#include "support/PuzzleGenerator.h"

namespace tallix::test {
namespace {

// Draws the rows and sets the board to Answering mode before any hint or check is asked for.
std::unique_ptr<Puzzle> Board(const std::vector<std::string>& rows) {
    auto puzzle = std::make_unique<Puzzle>();
    DrawBoard(*puzzle, rows);
    puzzle->mode = Mode::Answering;
    return puzzle;
}

// Counts the solutions under the same rule set as the hint and passes that count to FindHint
// together with the board.
Hint HintFor(const Puzzle& puzzle, bool nonConsecutive = false) {
    CountOptions options;
    options.nonConsecutive = nonConsecutive;
    return FindHint(puzzle, nonConsecutive, CountSolutions(puzzle, options));
}

// The 2 x 2 block 1 3 / 2 1 in a 5 x 5 board.
std::vector<std::string> Block(const char* row1 = ". .", const char* row2 = ". .") {
    // The clues are down 3 and 4 and across 4 and 3. The only filling is 1 3 / 2 1: across 1+3=4
    // and 2+1=3, down 1+2=3 and 3+1=4. row1 and row2 put entries into the two white rows, and
    // black cells pad the board to 5 x 5.
    return {"# 3\\ 4\\ # #", std::string("\\4 ") + row1 + " # #",
            std::string("\\3 ") + row2 + " # #", "# # # # #", "# # # # #"};
}

// One hint case: the board, the rule set, the cell and digit expected, the rule and the run (its
// clue cell and direction) that yield it, the number of eliminations reported, and the sentence
// shown.
struct RuleCase {
    const char* name;
    std::vector<std::string> rows;
    bool nonConsecutive;
    int column, row, digit;
    DeductionRule rule;
    RunPlace run;
    int eliminations;
    const char* sentence;
};

TEST(Hint, NamesTheRuleAndTheRunThatFillTheNextCell) {
    // In the first case across 4 on two cells can only be 1 + 3 and down 3 only 1 + 2, so the
    // shared cell (1, 1) takes 1. In the second, across 6 is 1+5 or 2+4 and down 14 is 5+9 or 6+8,
    // so (2, 1) can only be 5. In the last-cell case the entry 1 at (1, 1) leaves 3 - 1 = 2 for
    // (1, 2).
    const RuleCase cases[] = {
        {"combination lookup: the two runs share one digit",
         Block(),
         false,
         1,
         1,
         1,
         DeductionRule::kCombinations,
         {0, 1, Direction::Across},
         0,
         "ヨコ4の2マスは1+3だけで，タテ3の2マスに3は入りません"},
        {"combination lookup: neither run has a single combination",
         {"# # 14\\ 6\\", "# \\6 . .", "# \\14 . .", "# # # #"},
         false,
         2,
         1,
         5,
         DeductionRule::kCombinations,
         {1, 1, Direction::Across},
         0,
         "ヨコ6の2マスとタテ14の2マスに共通の数字は一つだけです"},
        {"combination lookup: the last open cell of a run",
         Block("1 .", ". ."),
         false,
         1,
         2,
         2,
         DeductionRule::kLastCell,
         {1, 0, Direction::Down},
         0,
         "タテ3の残りは○のマスだけなので，合計から決まります"},
        {"hidden single",
         {"# 19\\ 24\\ #", "\\12 . . #", "\\14 . . #", "\\17 . . #"},
         false,
         2,
         1,
         7,
         DeductionRule::kHiddenSingle,
         {2, 0, Direction::Down},
         0,
         "タテ24の3マスは7+8+9で，うち一つは○のマスにしか入りません"},
        {"combination rule",
         {"# 14\\ 3\\ #", "\\9 . . #", "\\8 . . #", "# # # #"},
         false,
         1,
         1,
         8,
         DeductionRule::kCombinationRule,
         {0, 1, Direction::Across},
         1,
         "ヨコ9の2マスに3・4・7は入らないので，2・5・6も入りません"},
        {"sum bound",
         {"# 9\\ 17\\ 3\\", "\\6 . . .", "\\17 . . .", "\\6 . . #"},
         false,
         1,
         2,
         6,
         DeductionRule::kBound,
         {0, 2, Direction::Across},
         1,
         "ヨコ17の3マスの合計から，小さすぎる数字は入りません"},
        {"naked pair",
         {"# # 30\\ 19\\", "# \\3 . .", "# 7\\13 . .", "\\7 . . .", "\\12 . . .", "# 3\\14 . .",
          "\\7 . . #", "\\3 . . #"},
         false,
         2,
         3,
         4,
         DeductionRule::kPair,
         {2, 0, Direction::Down},
         1,
         "タテ30の7マスのうち2マスが1と2を使います"},
        {"trial",
         {"# # # #", "# # # #", "# 14\\ 17\\ #", "\\4 . . #", "\\17 . . #", "\\10 . . #"},
         false,
         1,
         3,
         1,
         DeductionRule::kTrial,
         {0, 3, Direction::Across},
         3,
         "○のマスに3を仮に入れると矛盾します"},
        {"non-consecutive neighbours",
         {"# 23\\ 15\\ 21\\", "\\22 8 . 9", "\\16 . . .", "\\21 . 7 5"},
         true,
         1,
         2,
         6,
         DeductionRule::kNeighbours,
         {0, 2, Direction::Across},
         0,
         "となりと続く数字を除くと，○のマスが決まります"},
    };
    // Each case gets its own board. A copy taken before the hint lets the grid be compared byte
    // for byte afterwards.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto puzzle = Board(c.rows);
        const auto before = std::make_unique<Puzzle>(*puzzle);
        const Hint hint = HintFor(*puzzle, c.nonConsecutive);
        ASSERT_EQ(hint.outcome, HintOutcome::kNextCell);
        EXPECT_EQ(hint.place.column, c.column);
        EXPECT_EQ(hint.place.row, c.row);
        EXPECT_EQ(hint.deduction.digit, c.digit);
        EXPECT_EQ(hint.deduction.rule, c.rule);
        EXPECT_EQ(hint.deduction.run, c.run);
        EXPECT_EQ(hint.deduction.eliminations, c.eliminations);
        EXPECT_EQ(HintSentence(*puzzle, hint), c.sentence);
        // The hint fills nothing.
        EXPECT_EQ(std::memcmp(puzzle->grid, before->grid, sizeof(puzzle->grid)), 0);
    }
}

TEST(Hint, AWrongEntryComesFirstEvenWhenAnotherCellCouldBeFilled) {
    // (1, 1) and (2, 2) could be filled; (1, 2) and (2, 1) hold 2 (right) and 1 (wrong: 3).
    const auto puzzle = Board(Block(". 1", "2 ."));
    const Hint hint = HintFor(*puzzle);
    EXPECT_EQ(hint.outcome, HintOutcome::kWrongEntry);
    EXPECT_EQ(hint.place.column, 2);
    EXPECT_EQ(hint.place.row, 1);
    EXPECT_EQ(HintSentence(*puzzle, hint), "○のマスの数字が間違っています");
}

// In "no solution" the across clues total 6 and the down clues 7. In "not a puzzle" the across
// clue 20 on two cells is out of reach, and the hint points at its clue cell (0, 1). In "two
// solutions" the first white cell (1, 1) is named as the undecided cell.
TEST(Hint, SaysSoWhenThePuzzleHasNoSingleSolutionOrNothingIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        HintOutcome outcome;
        BoardPlace place;
        const char* sentence;
    };
    const Case cases[] = {
        {"two solutions",
         {"# 3\\ 3\\ # #", "\\3 . 1 # #", "\\3 . . # #", "# # # # #", "# # # # #"},
         HintOutcome::kNotUnique,
         {1, 1, 0},
         "この問題には別解があります．○のマスが決まりません"},
        {"no solution",
         {"# 3\\ 4\\ # #", "\\3 . . # #", "\\3 . . # #", "# # # # #", "# # # # #"},
         HintOutcome::kNoSolution,
         {0, 0, 0},
         "この問題には解がありません"},
        {"not a puzzle",
         {"# 3\\ 3\\ # #", "\\20 . . # #", "\\3 . . # #", "# # # # #", "# # # # #"},
         HintOutcome::kNotAPuzzle,
         {0, 1, static_cast<int>(Direction::Across)},
         "この問題は成立していません"},
        {"all filled",
         Block("1 3", "2 1"),
         HintOutcome::kAllFilled,
         {0, 0, 0},
         "すべてのマスが正しく埋まっています"},
        // The analyser keeps no record of a clue below 3: its trial step takes the 1 at (1, 1)
        // for a contradiction and would leave 3 there. A hint that is not the solution's digit
        // is not given.
        {"a clue of 1",
         {"# 1\\ 4\\ #", "\\4 . . #", "# \\1 . #", "# # # #"},
         HintOutcome::kBeyondRules,
         {0, 0, 0},
         "このプログラムでは，次に決まるマスが見つかりません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto puzzle = Board(c.rows);
        const Hint hint = HintFor(*puzzle);
        EXPECT_EQ(hint.outcome, c.outcome);
        EXPECT_EQ(hint.place.column, c.place.column);
        EXPECT_EQ(hint.place.row, c.place.row);
        EXPECT_EQ(hint.place.kind, c.place.kind);
        EXPECT_EQ(HintSentence(*puzzle, hint), c.sentence);
    }
}

// On generated puzzles with a random share of their filling entered, every deduction names an
// open cell and its digit in that filling: the rules are sound, so whatever they deduce holds in
// every solution that agrees with the entries. A cancelled search stops at once.
TEST(NextDeduction, EveryDeductionIsTheFillingsDigitOfAnOpenCell) {
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        GeneratorOptions options;
        options.width = 5 + static_cast<int>(seed % 5);
        options.height = 5 + static_cast<int>(seed % 4);
        options.nonConsecutive = seed % 7 == 0;
        auto puzzle = std::make_unique<Puzzle>();
        std::int8_t filling[kGridColumns][kGridRows];
        // The generator also writes the filling the puzzle was built from, and the entries and the
        // expected digits below are taken from it.
        GeneratePuzzle(*puzzle, seed, options, filling);
        Random random(seed);
        // Column 0 and row 0 are skipped. Each other white cell gets its filling digit with a
        // chance of 40 in 100.
        for (int x = 1; x < puzzle->width; ++x) {
            for (int y = 1; y < puzzle->height; ++y) {
                if (!puzzle->grid[x][y].isBlack() && random.Below(100) < 40) {
                    puzzle->grid[x][y].setDigit(filling[x][y]);
                }
            }
        }
        SCOPED_TRACE(seed);
        const Deduction deduction = FindNextDeduction(*puzzle, options.nonConsecutive);
        // A contradiction is not expected, since every entry comes from a filling of the board.
        ASSERT_NE(deduction.result, DeductionResult::Contradiction);
        ASSERT_NE(deduction.result, DeductionResult::Cancelled);
        // A board on which the rules find nothing is skipped, not failed.
        if (deduction.result != DeductionResult::Found) {
            continue;
        }
        ++found;
        EXPECT_TRUE(puzzle->cell(deduction.column, deduction.row).isEmptyWhite());
        EXPECT_EQ(deduction.digit, filling[deduction.column][deduction.row]);
        Hint hint;
        hint.outcome = HintOutcome::kNextCell;
        hint.deduction = deduction;
        EXPECT_FALSE(HintSentence(*puzzle, hint).empty());
        // A cancel flag that is already set before the call must make it return Cancelled.
        const std::atomic<bool> cancelled{true};
        EXPECT_EQ(FindNextDeduction(*puzzle, options.nonConsecutive, &cancelled).result,
                  DeductionResult::Cancelled);
    }
    // At least 100 of the 150 seeds must give a deduction, so the checks above do not pass
    // vacuously.
    EXPECT_GT(found, 100);
}

TEST(EntryCheck, CountsTheWrongEntriesInBoardOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::pair<int, int>> wrong;
        int entries;
        const char* sentence;
    };
    // In "two wrong, one right", the 3 at (1, 1) should be 1 and the 2 at (2, 2) should be 1,
    // while the 2 at (1, 2) is right. Block has four white cells, so openCells is 4 minus the
    // entries.
    const Case cases[] = {
        {"two wrong, one right", Block("3 .", "2 2"), {{1, 1}, {2, 2}}, 3, "間違いが2か所あります"},
        {"all right so far", Block("1 .", ". 1"), {}, 2, "ここまでの数字はすべて正しいです"},
        {"nothing entered", Block(), {}, 0, "まだ数字が入っていません"},
        {"all filled", Block("1 3", "2 1"), {}, 4, "すべてのマスが正しく埋まっています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto puzzle = Board(c.rows);
        const EntryCheck check = CheckEntries(*puzzle, CountSolutions(*puzzle));
        EXPECT_EQ(check.verdict, EntryVerdict::kChecked);
        EXPECT_EQ(check.entries, c.entries);
        EXPECT_EQ(check.openCells, 4 - c.entries);
        ASSERT_EQ(check.wrong.size(), c.wrong.size());
        for (std::size_t i = 0; i < c.wrong.size(); ++i) {
            EXPECT_EQ(check.wrong[i].column, c.wrong[i].first);
            EXPECT_EQ(check.wrong[i].row, c.wrong[i].second);
        }
        EXPECT_EQ(EntryCheckSentence(check), c.sentence);
    }
}

// With two solutions no entry is listed as wrong, and the verdict is kNotUnique instead of
// kChecked.
TEST(EntryCheck, IsNotAvailableWithoutASingleSolution) {
    const auto twoSolutions =
        Board({"# 3\\ 3\\ # #", "\\3 1 2 # #", "\\3 . . # #", "# # # # #", "# # # # #"});
    const EntryCheck check = CheckEntries(*twoSolutions, CountSolutions(*twoSolutions));
    EXPECT_EQ(check.verdict, EntryVerdict::kNotUnique);
    EXPECT_TRUE(check.wrong.empty());
    EXPECT_EQ(EntryCheckSentence(check), "この問題には別解があります．○のマスが決まりません");
}

}  // namespace
}  // namespace tallix::test
