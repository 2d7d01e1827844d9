// Hand-made published puzzles, read from the shared corpus beside the project when it is
// there (they are not ours to copy into the project): the analyser must solve them to their
// published solutions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "solver/analyser/AutoSolve.h"
#include "support/PublishedCorpus.h"

namespace tallix::test {
namespace {

// One row of a board in the solve command's notation: "#" black, else the digit.
std::string Row(const Puzzle& puzzle, int y) {
    std::string row;
    for (int x = 0; x < puzzle.width; ++x) {
        const Cell& cell = puzzle.grid[x][y];
        row += (x ? " " : "") + (cell.isBlack() ? std::string("#") : std::to_string(cell.digit()));
    }
    return row;
}

std::string SolutionRow(const PublishedPuzzle& puzzle, int y) {
    std::string row;
    for (int x = 0; x < puzzle.state->width; ++x) {
        const int digit = puzzle.solution[x][y];
        row += (x ? " " : "") + (digit == 0 ? std::string("#") : std::to_string(digit));
    }
    return row;
}

TEST(PublishedPuzzles, AreSolvedToTheirPublishedSolutions) {
    std::vector<PublishedPuzzle> puzzles = ReadPublishedPuzzles(CorpusDirectory());
    if (puzzles.empty()) {
        GTEST_SKIP() << "no shared corpus beside the project";
    }
    int solved = 0;
    int analysed = 0;
    for (const PublishedPuzzle& puzzle : puzzles) {
        if (puzzle.set != "janko") {
            continue;
        }
        ++analysed;
        auto state = std::make_unique<Puzzle>(*puzzle.state);
        Analysis analysis;
        AutoSolve(*state, analysis);
        const bool twoSolutions = puzzle.key == "257_24x28";
        const bool shortRuns = puzzle.key == "947_16x16" || puzzle.key == "977_15x15" ||
                               puzzle.key == "986_14x14";  // clues below 3 open no record
        if (twoSolutions) {
            EXPECT_EQ(state->status, Status::Unsolvable) << puzzle.key;
            continue;
        }
        if (shortRuns) {
            EXPECT_EQ(state->status, Status::Contradiction) << puzzle.key;
            continue;
        }
        ASSERT_EQ(state->status, Status::Solved) << puzzle.key;
        for (int y = 0; y < state->height; ++y) {
            EXPECT_EQ(Row(*state, y), SolutionRow(puzzle, y)) << puzzle.key << " row " << y;
        }
        ++solved;
    }
    EXPECT_EQ(analysed, 995);
    EXPECT_EQ(solved, 991);
}

}  // namespace
}  // namespace tallix::test
