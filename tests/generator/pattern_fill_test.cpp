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

GeneratedPuzzle Fill(const std::shared_ptr<Puzzle>& pattern, int stars = 0,
                     std::uint64_t seed = 1) {
    GeneratorRequest request;
    request.pattern = pattern;
    request.stars = stars;
    request.seed = seed;
    request.maxTries = 100;
    return GenerateUniquePuzzle(request);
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
        const Puzzle& state = *made.puzzle;
        for (int y = 0; y < good->height; ++y) {
            for (int x = 0; x < good->width; ++x) {
                EXPECT_EQ(state.cell(x, y).isBlack(), good->cell(x, y).isBlack()) << x << "," << y;
            }
        }
        EXPECT_EQ(state.cell(1, 1).acrossClue(), 3);
        EXPECT_EQ(state.cell(1, 1).downClue(), 4);
        EXPECT_EQ(state.mode, Mode::AnswerStart);
        EXPECT_EQ(CountSolutions(state).count, 1);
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
    // A 2 x 2 block whose four clues are given and have two solutions (1 2 / 2 1 and 2 1 / 1 2):
    // nothing is left to fill, so every try leaves the block open.
    const auto pattern = Pattern({
        "# # # # #",
        "# # 3\\ 3\\ #",
        "# \\3 . . #",
        "# \\3 . . #",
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

}  // namespace
}  // namespace tallix::test
