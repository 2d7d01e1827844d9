// The generator: every puzzle it makes is unique, solved by the analyser at the stars asked,
// shaped as published puzzles are, and the same for the same seed; bad requests are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "generator/UniquePuzzle.h"
#include "model/board/StatusText.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/counter/SolutionCounter.h"
#include "solver/score/DifficultyScore.h"

namespace tallix::test {
namespace {

// Counts the white cells that follow (x, y) one step at a time along (dx, dy), stopping at the
// first black cell or at the right or bottom edge; the start cell is not counted. For example, a
// black cell at x 2 with whites at 3 and 4 and black at 5 gives 2. Only the upper bounds are
// tested, so it is called with steps (1, 0) or (0, 1).
int RunLengthFrom(const Puzzle& puzzle, int x, int y, int dx, int dy) {
    int length = 0;
    for (x += dx, y += dy; x < puzzle.width && y < puzzle.height && !puzzle.cell(x, y).isBlack();
         x += dx, y += dy) {
        ++length;
    }
    return length;
}

// Everything a made puzzle must be, independent of how the generator got there.
::testing::AssertionResult WellMade(const GeneratedPuzzle& made, const GeneratorRequest& request) {
    // Fails before anything else, because every later check dereferences the puzzle.
    if (made.outcome != GeneratorOutcome::kMade || !made.puzzle) {
        return ::testing::AssertionFailure() << "not made, outcome " << int(made.outcome);
    }
    const Puzzle& puzzle = *made.puzzle;
    // The board must have the requested size and be handed out in AnswerStart mode.
    if (puzzle.width != request.width || puzzle.height != request.height ||
        puzzle.mode != Mode::AnswerStart) {
        return ::testing::AssertionFailure() << "size or mode";
    }
    // white counts the empty white cells; firstX and firstY keep the first one met in this
    // column-by-column scan, which seeds the flood fill below.
    int white = 0;
    int firstX = -1;
    int firstY = -1;
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            const Cell& cell = puzzle.cell(x, y);
            // Row 0 and column 0 hold only the clue cells of the border, so any white cell there
            // fails.
            if ((x == 0 || y == 0) && !cell.isBlack()) {
                return ::testing::AssertionFailure() << "white border cell " << x << "," << y;
            }
            // Inside the border, (x, y) must match (width - x, height - y). On a width of 8, x 1
            // pairs with 7 and x 4 with itself. Row and column 0 are skipped because their mirror,
            // width - 0, is off the board.
            if (x > 0 && y > 0 &&
                cell.isBlack() != puzzle.cell(puzzle.width - x, puzzle.height - y).isBlack()) {
                return ::testing::AssertionFailure() << "not point-symmetric at " << x << "," << y;
            }
            if (!cell.isBlack()) {
                // A made puzzle is unsolved: every white cell must be empty.
                if (!cell.isEmptyWhite()) {
                    return ::testing::AssertionFailure() << "digit left at " << x << "," << y;
                }
                ++white;
                firstX = firstX < 0 ? x : firstX;
                firstY = firstY < 0 ? y : firstY;
                continue;
            }
            // Each black cell is checked once for its across run and once for its down run.
            for (Direction direction : {Direction::Across, Direction::Down}) {
                const int length = direction == Direction::Across
                                       ? RunLengthFrom(puzzle, x, y, 1, 0)
                                       : RunLengthFrom(puzzle, x, y, 0, 1);
                const int clue = cell.clue(direction);
                // A run must be 2 to 9 cells long, a clue must be present exactly when a run
                // follows, and a clue must lie in 3..45. 3 is 1 + 2, the smallest sum of two
                // different digits, and 45 is 1 + 2 + … + 9.
                if ((length == 1 || length > 9) || (length == 0) != (clue == 0) ||
                    (length > 0 && (clue < 3 || clue > 45))) {
                    return ::testing::AssertionFailure() << "run of " << length << " with clue "
                                                         << clue << " at " << x << "," << y;
                }
            }
        }
    }
    // Connected: a flood from the first white cell reaches them all.
    std::vector<bool> seen(kGridColumns * kGridRows, false);
    std::vector<std::pair<int, int>> stack{{firstX, firstY}};
    // Cells are indexed x * kGridRows + y. Marking a cell when it is pushed, not when it is
    // popped, keeps it off the stack twice, so reached counts distinct cells.
    seen[firstX * kGridRows + firstY] = true;
    int reached = 0;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        ++reached;
        for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (puzzle.onBoard(nx, ny) && !puzzle.cell(nx, ny).isBlack() &&
                !seen[nx * kGridRows + ny]) {
                seen[nx * kGridRows + ny] = true;
                stack.push_back({nx, ny});
            }
        }
    }
    // If fewer cells are reached than were counted, the white area is split into pieces.
    if (reached != white) {
        return ::testing::AssertionFailure() << reached << " of " << white << " white cells joined";
    }
    // Uniqueness is checked under the same rule set as the request: the count must finish and find
    // exactly one solution.
    CountOptions options;
    options.nonConsecutive = request.nonConsecutive;
    const SolutionCount count = CountSolutions(puzzle, options);
    if (!count.complete || count.count != 1) {
        return ::testing::AssertionFailure() << count.count << " solutions";
    }
    // The analyser works on a copy so the empty puzzle is left as it is. It must solve it in the
    // reported trial rounds, those rounds must map to the reported stars, and a request for 0
    // stars accepts any count.
    auto solved = std::make_unique<Puzzle>(puzzle);
    Analysis analysis;
    analysis.nonConsecutive = request.nonConsecutive;
    AutoSolve(*solved, analysis);
    if (solved->status != Status::Solved || analysis.trialRounds != made.trialRounds ||
        StarCount(analysis.trialRounds) != made.stars ||
        (request.stars != 0 && made.stars != request.stars)) {
        return ::testing::AssertionFailure()
               << "analyser: status " << int(solved->status) << ", " << analysis.trialRounds
               << " rounds; reported " << made.stars << " stars, asked " << request.stars;
    }
    // The score is recomputed and compared exactly with the reported one. A bound of -1, or any
    // negative bound, leaves that side of the range open.
    const double score = ScoreDifficulty(puzzle, request.nonConsecutive).score;
    if (score != made.score || (request.minScore >= 0 && score < request.minScore) ||
        (request.maxScore >= 0 && score > request.maxScore)) {
        return ::testing::AssertionFailure()
               << "score " << score << ", reported " << made.score << ", asked " << request.minScore
               << ".." << request.maxScore;
    }
    // In the non-consecutive variant, each solved cell is compared with its right and lower
    // neighbours. The loops end one short of the edge so x + 1 and y + 1 stay on the board, and
    // holdsDigit skips black cells.
    if (request.nonConsecutive) {
        for (int x = 1; x + 1 < puzzle.width; ++x) {
            for (int y = 1; y + 1 < puzzle.height; ++y) {
                const Cell& a = solved->cell(x, y);
                for (const Cell* b : {&solved->cell(x + 1, y), &solved->cell(x, y + 1)}) {
                    if (a.holdsDigit() && b->holdsDigit() &&
                        (a.digit() - b->digit() == 1 || b->digit() - a.digit() == 1)) {
                        return ::testing::AssertionFailure()
                               << "neighbours one apart at " << x << "," << y;
                    }
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// One generator request to sample. A minScore or maxScore of -1 leaves that bound open in
// WellMade.
struct Sample {
    int width;
    int height;
    bool nonConsecutive;
    int stars;
    double minScore = -1;
    double maxScore = -1;
};

TEST(UniquePuzzle, EverySampledPuzzleIsWellMade) {
    // The samples mix square and oblong sizes, both variants, 0 (any), 1 or 2 stars, and three
    // score windows.
    const Sample samples[] = {
        {5, 5, false, 0},          {6, 6, false, 1},         {8, 7, false, 0},
        {7, 9, true, 0},           {9, 9, false, 1},         {6, 8, true, 0},
        {10, 10, false, 0, 0, 20}, {9, 11, true, 0, 40, 60}, {12, 12, false, 1, 60, 80},
        {10, 10, false, 2},
    };
    for (const Sample& sample : samples) {
        // Four seeds per sample, so each shape is checked on several different puzzles.
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            GeneratorRequest request;
            request.width = sample.width;
            request.height = sample.height;
            request.nonConsecutive = sample.nonConsecutive;
            request.stars = sample.stars;
            request.minScore = sample.minScore;
            request.maxScore = sample.maxScore;
            request.seed = seed;
            EXPECT_TRUE(WellMade(GenerateUniquePuzzle(request), request))
                << sample.width << " x " << sample.height << " seed " << seed;
        }
    }
}

// The largest board reaches the middle stars by a climb from one star: each lands in its band
// with one solution, in either variant.
TEST(UniquePuzzle, LargestBoardHitsTheMiddleStars) {
    // 25 by 35 is the largest size the generator accepts, as the refusal texts below show. Each of
    // 2, 3 and 4 stars is tried in both variants.
    for (const int stars : {2, 3, 4}) {
        for (const bool nonConsecutive : {false, true}) {
            GeneratorRequest request;
            request.width = 25;
            request.height = 35;
            request.stars = stars;
            request.nonConsecutive = nonConsecutive;
            request.seed = 5;
            EXPECT_TRUE(WellMade(GenerateUniquePuzzle(request), request))
                << stars << " stars, non-consecutive " << nonConsecutive;
        }
    }
}

TEST(UniquePuzzle, TheSameSeedGivesTheSamePuzzle) {
    // The first pass leaves the score open. The second asks for the window 30..40, with maxScore
    // following minScore.
    for (const double lowest : {-1.0, 30.0}) {  // any difficulty; a score range, polished
        GeneratorRequest request;
        request.width = 8;
        request.height = 8;
        request.minScore = lowest;
        request.maxScore = lowest < 0 ? -1 : lowest + 10;
        request.seed = 77;
        const GeneratedPuzzle first = GenerateUniquePuzzle(request);
        const GeneratedPuzzle again = GenerateUniquePuzzle(request);
        request.seed = 78;
        const GeneratedPuzzle other = GenerateUniquePuzzle(request);
        ASSERT_TRUE(first.puzzle && again.puzzle && other.puzzle);
        // Equality is checked over the whole grid array, not only the cells inside the board. The
        // same seed must also repeat the try count and score, while seed 78 must give a different
        // grid.
        EXPECT_EQ(std::memcmp(first.puzzle->grid, again.puzzle->grid, sizeof first.puzzle->grid),
                  0);
        EXPECT_EQ(first.tries, again.tries);
        EXPECT_EQ(first.score, again.score);
        EXPECT_NE(std::memcmp(first.puzzle->grid, other.puzzle->grid, sizeof first.puzzle->grid),
                  0);
    }
}

// Each case changes one field of a default request and expects kRefused, the exact error text and
// no puzzle. Setting only maxScore is refused with the same text as an inverted range.
TEST(UniquePuzzle, RefusesBadRequests) {
    struct Case {
        void (*change)(GeneratorRequest&);
        const char* error;
    };
    const Case cases[] = {
        {[](GeneratorRequest& r) { r.width = 4; }, "width 4 outside 5..25"},
        {[](GeneratorRequest& r) { r.width = 26; }, "width 26 outside 5..25"},
        {[](GeneratorRequest& r) { r.height = 36; }, "height 36 outside 5..35"},
        {[](GeneratorRequest& r) { r.stars = 6; }, "stars 6 outside 1..5"},
        {[](GeneratorRequest& r) { r.stars = -1; }, "stars -1 outside 1..5"},
        {[](GeneratorRequest& r) { r.minScore = 50, r.maxScore = 40; },
         "score range needs 0 <= lowest <= highest"},
        {[](GeneratorRequest& r) { r.maxScore = 40; }, "score range needs 0 <= lowest <= highest"},
        {[](GeneratorRequest& r) { r.maxTries = 0; }, "tries 0 outside 1..100000"},
        {[](GeneratorRequest& r) { r.timeLimitSeconds = -1; }, "time limit must not be negative"},
    };
    for (const Case& c : cases) {
        GeneratorRequest request;
        c.change(request);
        const GeneratedPuzzle made = GenerateUniquePuzzle(request);
        EXPECT_EQ(made.outcome, GeneratorOutcome::kRefused) << c.error;
        EXPECT_EQ(made.error, c.error);
        EXPECT_FALSE(made.puzzle);
    }
}

TEST(UniquePuzzle, StopsWhenCancelledAndReportsProgress) {
    GeneratorRequest request;
    request.width = 8;
    request.height = 8;
    // The cancel flag is already set before the call, so the generator must return kCancelled.
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(GenerateUniquePuzzle(request, &cancel).outcome, GeneratorOutcome::kCancelled);
    int reports = 0;
    // A second run with no cancel flag and a progress callback. Each report must carry a try count
    // of at least 1 and the requested maxTries.
    const GeneratedPuzzle made =
        GenerateUniquePuzzle(request, nullptr, [&](const GeneratorProgress& progress) {
            ++reports;
            EXPECT_GE(progress.tries, 1);
            EXPECT_EQ(progress.maxTries, request.maxTries);
        });
    EXPECT_EQ(made.outcome, GeneratorOutcome::kMade);
    // There must be at least as many reports as tries.
    EXPECT_GE(reports, made.tries);
}

TEST(UniquePuzzle, GivesUpWhenTheTargetIsOutOfReach) {
    GeneratorRequest request;
    request.width = 5;
    request.height = 5;
    // No 5 by 5 puzzle is expected to score 1000..2000, so all 3 tries are used up and no puzzle
    // is returned.
    request.minScore = 1000;
    request.maxScore = 2000;
    request.maxTries = 3;
    const GeneratedPuzzle made = GenerateUniquePuzzle(request);
    EXPECT_EQ(made.outcome, GeneratorOutcome::kOutOfTries);
    EXPECT_EQ(made.tries, 3);
    EXPECT_FALSE(made.puzzle);
}

}  // namespace
}  // namespace tallix::test
