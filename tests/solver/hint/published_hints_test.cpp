// Hints on the published puzzles of the shared corpus, read at test time (skipped when absent):
// with none and with about half of the solution entered, every hint names an open cell and the
// solution's digit there, or says that the rules find nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "support/PublishedCorpus.h"
#include "solver/hint/Hint.h"
#include "support/PuzzleGenerator.h"

namespace tallix::test {
namespace {

TEST(PublishedHints, EveryHintIsTheSolutionsDigit) {
    const std::string directory = CorpusDirectory();
    const auto puzzles = ReadPublishedPuzzles(directory);
    if (puzzles.empty()) {
        GTEST_SKIP() << "no corpus at " << directory;
    }
    int hints = 0;
    int beyond = 0;
    Random random(1);
    for (const auto& published : puzzles) {
        if (published.knownCount != 1) {
            continue;
        }
        // The count as the counter gives it for these puzzles (published_counts_test).
        SolutionCount count;
        count.count = 1;
        count.complete = true;
        std::memcpy(count.first.digit, published.solution, sizeof published.solution);
        for (int percent : {0, 50}) {
            auto puzzle = std::make_unique<Puzzle>(*published.state);
            for (int x = 1; x < puzzle->width; ++x) {
                for (int y = 1; y < puzzle->height; ++y) {
                    if (!puzzle->grid[x][y].isBlack() && random.Below(100) < percent) {
                        puzzle->grid[x][y].setDigit(published.solution[x][y]);
                    }
                }
            }
            const Hint hint = FindHint(*puzzle, false, count);
            if (hint.outcome == HintOutcome::kBeyondRules) {
                ++beyond;
                continue;
            }
            ASSERT_EQ(hint.outcome, HintOutcome::kNextCell) << published.name;
            ++hints;
            const Deduction& deduction = hint.deduction;
            EXPECT_TRUE(puzzle->cell(deduction.column, deduction.row).isEmptyWhite());
            EXPECT_EQ(deduction.digit, published.solution[deduction.column][deduction.row])
                << published.name;
        }
    }
    EXPECT_GT(hints, 1900);
    EXPECT_LT(beyond, 20);
}

}  // namespace
}  // namespace tallix::test
