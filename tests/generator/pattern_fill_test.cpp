// Clues for an author's pattern: the black cells and the given clues stay, the puzzle made has
// one solution the analyser finds; a pattern no clues can make a puzzle of is named with its
// place and nothing is made.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "generator/UniquePuzzle.h"
#include "solver/counter/SolutionCounter.h"
#include "support/BoardText.h"

namespace tallix::test {
namespace {

std::shared_ptr<Puzzle> Pattern(const std::vector<std::string>& rows) {
    auto pattern = std::make_shared<Puzzle>();
    DrawBoard(*pattern, rows);
    return pattern;
}

GeneratedPuzzle Fill(const std::shared_ptr<Puzzle>& pattern, int stars = 0, std::uint64_t seed = 1,
                     bool nonConsecutive = false) {
    GeneratorRequest request;
    request.pattern = pattern;
    request.stars = stars;
    request.seed = seed;
    request.nonConsecutive = nonConsecutive;
    request.maxTries = 100;
    return GenerateUniquePuzzle(request);
}

// An open board of `width` x `height` with black cells where `black` says, the border black.
template <typename Black>
std::shared_ptr<Puzzle> OpenPattern(int width, int height, Black black) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            row += (x == 0 || y == 0 || black(x, y)) ? "# " : ". ";
        }
        rows.push_back(row);
    }
    return Pattern(rows);
}

bool SameClues(const Puzzle& a, const Puzzle& b) {
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.cell(x, y).isBlack() != b.cell(x, y).isBlack() ||
                a.cell(x, y).acrossClue() != b.cell(x, y).acrossClue() ||
                a.cell(x, y).downClue() != b.cell(x, y).downClue()) {
                return false;
            }
        }
    }
    return a.width == b.width && a.height == b.height;
}

TEST(PatternFill, KeepsTheBlackCellsAndTheGivenClues) {
    // Not point-symmetric, with a given across clue of 3 and down clue of 4 at the upper left.
    const auto good = Pattern({
        "# # # # # #",
        "# 4\\3 . . # #",
        "# . . . . #",
        "# . . . . #",
        "# # . . # #",
        "# # # # # #",
    });
    for (const std::uint64_t seed : {1, 2, 3}) {
        const GeneratedPuzzle made = Fill(good, 0, seed);
        ASSERT_EQ(made.outcome, GeneratorOutcome::kMade) << made.error;
        const Puzzle& puzzle = *made.puzzle;
        for (int y = 0; y < good->height; ++y) {
            for (int x = 0; x < good->width; ++x) {
                EXPECT_EQ(puzzle.cell(x, y).isBlack(), good->cell(x, y).isBlack()) << x << "," << y;
            }
        }
        EXPECT_EQ(puzzle.cell(1, 1).acrossClue(), 3);
        EXPECT_EQ(puzzle.cell(1, 1).downClue(), 4);
        EXPECT_EQ(puzzle.mode, Mode::AnswerStart);
        EXPECT_EQ(CountSolutions(puzzle).count, 1);
        EXPECT_GE(made.stars, 1);
    }
}

TEST(PatternFill, NamesWhyAPatternCannotBeFilled) {
    const struct {
        std::vector<std::string> rows;
        PatternFault fault;
        const char* text;
    } cases[] = {
        {{"# # # # #", "# . # . #", "# . # . #", "# . . . #", "# # # # #"},
         PatternFault::kLoneCell,
         "column 1, row 1: a white cell alone in its across run (a run needs two cells or more)"},
        {{"# # # # # # # # # # # #", "# . . . . . . . . . . #", "# . . . . . . . . . . #",
          "# # # # # # # # # # # #", "# # # # # # # # # # # #"},
         PatternFault::kLongRun,
         "column 1, row 1: an across run of 10 cells (nine at most)"},
        {{"# # # # #", "# \\5 # # #", "# # . . #", "# # . . #", "# # # # #"},
         PatternFault::kClueWithoutRun,
         "column 1, row 1: an across clue with no white cell after it"},
        {{"# # # # #", "# # # # #", "# \\20 . . #", "# # . . #", "# # # # #"},
         PatternFault::kClueImpossible,
         "column 1, row 2: no 2 different digits add up to the across clue 20"},
        {{"# # # # #", "# # # # #", "# # # # #", "# # # # #", "# # # # #"},
         PatternFault::kNoWhiteCell,
         "the pattern has no white cell"},
        // Walled-in blocks with runs of nine: turned over, any filling is a second one.
        {{"# # # # # # # # # #", "# . . . . . . . . .", "# . . . . . . . . .",
          "# . . . . . . . . .", "# . . . . . . . . .", "# . . . . . . . . .",
          "# . . . . . . . . .", "# . . . . . . . . .", "# . . . . . . . . .",
          "# . . . . . . . . ."},
         PatternFault::kMirroredBlock,
         "column 1, row 1: a block of 9 x 9 white cells walled in by black cells: its runs of "
         "nine cells all add up to 45, so the block turned upside down is a second solution "
         "whatever the clues"},
        {{"# # # # # #", "# # . . . #", "# # . . . #", "# # . . . #", "# # . . . #", "# # . . . #",
          "# # . . . #", "# # . . . #", "# # . . . #", "# # . . . #"},
         PatternFault::kMirroredBlock,
         "column 2, row 1: a block of 3 x 9 white cells walled in by black cells: its runs of "
         "nine cells all add up to 45, so the block mirrored left to right is a second solution "
         "whatever the clues"},
    };
    for (const auto& c : cases) {
        const auto pattern = Pattern(c.rows);
        const Puzzle before = *pattern;
        const GeneratedPuzzle made = Fill(pattern);
        EXPECT_EQ(made.outcome, GeneratorOutcome::kRefused) << c.text;
        EXPECT_EQ(made.patternProblem.fault, c.fault) << c.text;
        EXPECT_EQ(made.error, c.text);
        EXPECT_FALSE(made.puzzle);
        EXPECT_EQ(std::memcmp(&before, pattern.get(), sizeof before), 0);
    }
}

TEST(PatternFill, SaysWhereNoCluesPinTheCellsDown) {
    // A 2 x 2 block with three of its four clues given: they have two solutions (1 2 / 2 1 and
    // 2 1 / 1 2), and the fourth clue is 3 in both, so every try leaves the block open.
    const auto pattern = Pattern({
        "# # # # #",
        "# # 3\\ 3\\ #",
        "# \\3 . . #",
        "# # . . #",
        "# # # # #",
    });
    GeneratorRequest request;
    request.pattern = pattern;
    request.maxTries = 3;
    const GeneratedPuzzle made = GenerateUniquePuzzle(request);
    EXPECT_EQ(made.outcome, GeneratorOutcome::kOutOfTries);
    EXPECT_EQ(made.patternProblem.fault, PatternFault::kNoUniqueFill);
    EXPECT_EQ(PatternProblemText(made.patternProblem),
              "column 2, row 2: no clues pinned down the white cells here in 3 tries");
}

// A pattern whose clues are all given is a puzzle already: taken as it is when it has one
// solution at the target, else refused before any try with what it has.
TEST(PatternFill, TakesOrRefusesAPatternWhoseCluesAreAllGiven) {
    GeneratorRequest asked;
    asked.width = 10;
    asked.height = 10;
    asked.stars = 2;
    asked.seed = 1;
    const GeneratedPuzzle twoStars = GenerateUniquePuzzle(asked);
    ASSERT_EQ(twoStars.outcome, GeneratorOutcome::kMade);
    const auto whole = std::make_shared<Puzzle>(*twoStars.puzzle);
    for (const int stars : {0, 2}) {
        const GeneratedPuzzle made = Fill(whole, stars);
        ASSERT_EQ(made.outcome, GeneratorOutcome::kMade) << made.error;
        EXPECT_TRUE(SameClues(*made.puzzle, *whole));
        EXPECT_EQ(made.stars, 2);
    }
    const GeneratedPuzzle harder = Fill(whole, 3);
    EXPECT_EQ(harder.outcome, GeneratorOutcome::kRefused);
    EXPECT_EQ(harder.patternProblem.fault, PatternFault::kGivensFixed);
    EXPECT_EQ(harder.tries, 1);
    EXPECT_EQ(harder.error.rfind(
                  "every run has its clue, and the puzzle they make has 2 stars (score ", 0),
              0u)
        << harder.error;

    // One clue taken away: found again, whatever the seed.
    const auto lacking = std::make_shared<Puzzle>(*whole);
    lacking->cell(0, 1).setAcrossClue(0);
    ASSERT_EQ(lacking->cell(1, 1).isBlack(), false);
    for (const std::uint64_t seed : {1, 2, 3}) {
        const GeneratedPuzzle made = Fill(lacking, 0, seed);
        ASSERT_EQ(made.outcome, GeneratorOutcome::kMade) << made.error;
        EXPECT_TRUE(SameClues(*made.puzzle, *whole)) << seed;
    }

    // Two solutions: where they differ, before any try.
    const GeneratedPuzzle ambiguous = Fill(Pattern({
        "# # # # #",
        "# # 3\\ 3\\ #",
        "# \\3 . . #",
        "# \\3 . . #",
        "# # # # #",
    }));
    EXPECT_EQ(ambiguous.outcome, GeneratorOutcome::kRefused);
    EXPECT_EQ(ambiguous.tries, 0);
    EXPECT_EQ(ambiguous.error,
              "column 2, row 2: every run has its clue and the clues have more than one solution "
              "(two differ here)");
}

// Given clues no digits make are said so, without a place, before any try: a whole puzzle the
// counter finds none for, and a single clue the variant rules out (1 + 2 side by side).
TEST(PatternFill, SaysWhenTheGivenCluesHaveNoSolution) {
    const auto contradicting = Pattern({
        "# # # # #",
        "# # 3\\ 4\\ #",
        "# \\3 . . #",
        "# \\3 . . #",
        "# # # # #",
    });
    const auto crossed = Pattern({
        "# # # # # #",
        "# \\3 . . # #",
        "# . . . . #",
        "# . . . . #",
        "# # . . # #",
        "# # # # # #",
    });
    for (const auto& [pattern, nonConsecutive] :
         {std::pair{contradicting, false}, std::pair{crossed, true}}) {
        const GeneratedPuzzle made = Fill(pattern, 0, 1, nonConsecutive);
        EXPECT_EQ(made.outcome, GeneratorOutcome::kRefused);
        EXPECT_EQ(made.patternProblem.fault, PatternFault::kGivensContradict);
        EXPECT_FALSE(made.patternProblem.placed);
        EXPECT_EQ(made.error, "the given clues have no solution");
        EXPECT_EQ(made.tries, 0);
    }
}

// Open blocks of nine on a large non-consecutive board: refused at once, before any try (such a
// board used to take a minute a try).
TEST(PatternFill, RefusesABoardOfWalledInBlocksOfNineAtOnce) {
    const auto blocks =
        OpenPattern(25, 35, [](int x, int y) { return x % 10 == 0 || y % 10 == 0; });
    const GeneratedPuzzle made = Fill(blocks, 0, 1, true);
    EXPECT_EQ(made.outcome, GeneratorOutcome::kRefused);
    EXPECT_EQ(made.patternProblem.fault, PatternFault::kMirroredBlock);
    EXPECT_EQ(made.patternProblem.x, 1);
    EXPECT_EQ(made.patternProblem.y, 1);
    EXPECT_EQ(made.tries, 0);
}

}  // namespace
}  // namespace tallix::test
