// Generated puzzles are shaped as published ones: the black share, the run lengths and no
// blotches, on a fixed set of seeds, beside the same figures of the published puzzles when the
// corpus is there.
#include <gtest/gtest.h>

#include <vector>

#include "generator/ShapeStatistics.h"
#include "generator/UniquePuzzle.h"
#include "support/BoardText.h"
#include "support/PublishedCorpus.h"
#include "support/ShapeSummary.h"

namespace tallix::test {
namespace {

std::vector<ShapeStatistics> GeneratedShapes(int width, int height, int seeds, int stars = 0,
                                             bool nonConsecutive = false) {
    std::vector<ShapeStatistics> shapes;
    for (int seed = 1; seed <= seeds; ++seed) {
        GeneratorRequest request;
        request.width = width;
        request.height = height;
        request.stars = stars;
        request.nonConsecutive = nonConsecutive;
        request.seed = static_cast<std::uint64_t>(seed);
        const GeneratedPuzzle made = GenerateUniquePuzzle(request);
        EXPECT_EQ(made.outcome, GeneratorOutcome::kMade) << width << " x " << height << " " << seed;
        if (made.puzzle) {
            shapes.push_back(MeasureShape(*made.puzzle));
            EXPECT_FALSE(shapes.back().Blotched()) << width << " x " << height << " seed " << seed;
        }
    }
    return shapes;
}

TEST(PuzzleShape, MeasuresRunsAndBlotches) {
    // A walled-off corner (seven black cells joined to the upper-left one) and a 3 x 3 black
    // square.
    Puzzle puzzle;
    DrawBoard(puzzle, {
                          "# # # # # # # #",
                          "# # # # . . . .",
                          "# # # . . . . .",
                          "# # . . # # # .",
                          "# # . . # # # .",
                          "# . . . # # # .",
                          "# . . . . . . .",
                          "# . . . . . . .",
                      });
    const ShapeStatistics shape = MeasureShape(puzzle);
    EXPECT_EQ(shape.innerCells, 49);
    EXPECT_EQ(shape.blackCells, 7 + 9);
    EXPECT_EQ(shape.largestCornerBlack, 7);
    EXPECT_EQ(shape.blackSquares, 1);
    EXPECT_TRUE(shape.Blotched());
    // Every white cell is in one run each way; runs of two: above and below the square, and
    // across beside the corner.
    EXPECT_EQ(shape.runCells, 2 * (49 - 16));
    EXPECT_EQ(shape.twoCellRuns, 3 + 3 + 2);
    // A staircase of three steps is what published corners show; only the square is left.
    puzzle.cell(1, 4).setContent(kEmptyWhite);
    const ShapeStatistics staircase = MeasureShape(puzzle);
    EXPECT_EQ(staircase.largestCornerBlack, 6);
    EXPECT_TRUE(staircase.Blotched());
    puzzle.cell(5, 4).setContent(kEmptyWhite);
    EXPECT_FALSE(MeasureShape(puzzle).Blotched());
}

TEST(PuzzleShape, TwelveByTwelveWithinThePublishedSpread) {
    const ShapeSummary plain = Summarise(GeneratedShapes(12, 12, 30));
    EXPECT_LE(plain.blackMedian, 0.30);
    EXPECT_LE(plain.blackLargest, 0.36);
    // The star targets and the variant keep the shape too.
    for (const int stars : {1, 4}) {
        EXPECT_LE(Summarise(GeneratedShapes(12, 12, 6, stars)).blackLargest, 0.36) << stars;
    }
    EXPECT_LE(Summarise(GeneratedShapes(12, 12, 6, 0, true)).blackLargest, 0.36);
}

TEST(PuzzleShape, LargestBoardWithinThePublishedSpread) {
    for (const bool nonConsecutive : {false, true}) {
        const ShapeSummary large =
            Summarise(GeneratedShapes(25, 35, nonConsecutive ? 2 : 4, 0, nonConsecutive));
        EXPECT_LE(large.blackMedian, 0.28) << nonConsecutive;
        EXPECT_LE(large.twoCellRunShare, 0.35) << nonConsecutive;
        EXPECT_GE(large.meanRunLength, 3.4) << nonConsecutive;
    }
    // One star needs more black cells there, still without blotches.
    EXPECT_LE(Summarise(GeneratedShapes(25, 35, 3, 1)).blackLargest, 0.36);
    // The middle stars climb from a one-star start that settles with fewer.
    EXPECT_LE(Summarise(GeneratedShapes(25, 35, 2, 3)).blackLargest, 0.32);
}

// The bounds above are the published puzzles' own: their medians lie below them, and the
// generated boards' black share lies within their spread.
TEST(PuzzleShape, PublishedPuzzlesMeetTheSameBounds) {
    const std::vector<PublishedPuzzle> published = ReadPublishedPuzzles(CorpusDirectory());
    if (published.empty()) {
        GTEST_SKIP() << "no corpus of published puzzles";
    }
    std::vector<ShapeStatistics> aboutTwelve;
    std::vector<ShapeStatistics> large;
    for (const PublishedPuzzle& puzzle : published) {
        const int cells = puzzle.state->width * puzzle.state->height;
        if (cells >= 110 && cells <= 180) {
            aboutTwelve.push_back(MeasureShape(*puzzle.state));
        } else if (cells >= 400) {
            large.push_back(MeasureShape(*puzzle.state));
        }
    }
    const ShapeSummary twelve = Summarise(aboutTwelve);
    const ShapeSummary largest = Summarise(large);
    ASSERT_GE(twelve.puzzles, 100);
    ASSERT_GE(largest.puzzles, 5);
    EXPECT_LE(twelve.blackMedian, 0.30);
    EXPECT_LE(largest.blackMedian, 0.28);
    EXPECT_LE(largest.twoCellRunShare, 0.35);
    EXPECT_GE(largest.meanRunLength, 3.4);

    const ShapeSummary generated = Summarise(GeneratedShapes(12, 12, 30));
    EXPECT_GE(generated.blackMedian, twelve.blackLowerQuartile);
    EXPECT_LE(generated.blackMedian, twelve.blackUpperQuartile);
}

}  // namespace
}  // namespace tallix::test
