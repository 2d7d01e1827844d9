// The published puzzles of the shared corpus, read at test time (skipped when absent): each has
// its known number of solutions, and a unique one is counted with its stored solution.
#include <gtest/gtest.h>

#include <cstring>

#include "solver/counter/SolutionCounter.h"
#include "support/PublishedCorpus.h"

namespace tallix::test {
namespace {

TEST(PublishedCounts, EveryPuzzleHasItsKnownCount) {
    const auto puzzles = ReadPublishedPuzzles(CorpusDirectory());
    if (puzzles.empty()) {
        GTEST_SKIP() << "no shared corpus beside the project";
    }
    EXPECT_EQ(puzzles.size(),
              1005u);  // 995 janko puzzles fit the board, 11 of them turned; 10 nikoli
    int turned = 0;
    for (const auto& puzzle : puzzles) {
        turned += puzzle.turned;
        const SolutionCount result = CountSolutions(*puzzle.state);
        ASSERT_TRUE(result.wellFormed.ok()) << puzzle.name;
        ASSERT_TRUE(result.complete) << puzzle.name;
        ASSERT_EQ(result.count, puzzle.knownCount) << puzzle.name;
        const bool first =
            std::memcmp(result.first.digit, puzzle.solution, sizeof puzzle.solution) == 0;
        const bool second = result.count == 2 && std::memcmp(result.second.digit, puzzle.solution,
                                                             sizeof puzzle.solution) == 0;
        EXPECT_TRUE(first || second) << puzzle.name;
    }
    EXPECT_EQ(turned, 11);
}

}  // namespace
}  // namespace tallix::test
