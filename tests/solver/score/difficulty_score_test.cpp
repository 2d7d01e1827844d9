// The difficulty score: the same verdict and trial rounds as the auto-solve, every candidate
// put to exactly one rule, and on the published puzzles a spread that orders the labelled ones
// as their labels do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "model/board/RunWalk.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/score/DifficultyScore.h"
#include "support/PublishedCorpus.h"
#include "support/PuzzleGenerator.h"
#include "support/SameState.h"

namespace tallix::test {
namespace {

// For a solved board each white cell has nine candidates, and each is charged to exactly one rule,
// so this total must be 9 × white cells. For example, 30 white cells give 270.
int Total(const RuleTally& t) {
    return t.lookup + t.hiddenSingle + t.combination + t.pair + t.bound + t.trial;
}

::testing::AssertionResult AgreesWithAutoSolve(const Puzzle& puzzle, bool nonConsecutive,
                                               const DifficultyScore& score) {
    // Solves a copy, so the puzzle passed in stays as it was for the score comparison.
    auto solved = std::make_unique<Puzzle>(puzzle);
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    AutoSolve(*solved, analysis);
    if (score.status != solved->status || score.trialRounds != analysis.trialRounds) {
        return ::testing::AssertionFailure()
               << "score: status " << int(score.status) << ", " << score.trialRounds
               << " rounds; auto-solve: status " << int(solved->status) << ", "
               << analysis.trialRounds << " rounds";
    }
    if (score.status == Status::Solved && Total(score.tally) != 9 * score.whiteCells) {
        return ::testing::AssertionFailure() << Total(score.tally) << " candidates counted for "
                                             << score.whiteCells << " white cells";
    }
    return ::testing::AssertionSuccess();
}

// The reference tally: the plain analysis, watched pass by pass, each pass charged with the
// flags it set on the board.
class PlainTally : public AnalysisWatch {
  public:
    // A negative limit means any number of trial rounds. Otherwise rounds are allowed while fewer
    // than the limit have run: a limit of 2 permits at most two.
    explicit PlainTally(int trialRoundLimit) : trialRoundLimit_(trialRoundLimit) {}

    bool MayTry(const Analysis& analysis) const {
        return trialRoundLimit_ < 0 || analysis.trialRounds < trialRoundLimit_;
    }

    template <typename Run>
    void Pass(AnalysisPass pass, const Puzzle& puzzle, Run&& run) {
        // Charges a pass with the growth in excluded candidates across its run. The order matters:
        // count, run, then count again.
        const int before = FlagsSet(puzzle);
        run();
        Account(pass) += FlagsSet(puzzle) - before;
    }

    RuleTally tally;

  private:
    static int FlagsSet(const Puzzle& puzzle) {
        int flags = 0;
        for (int x = 0; x < BoardColumns(puzzle); ++x) {
            for (int y = 0; y < BoardRows(puzzle); ++y) {
                // The loop condition ends at once on a black cell, so only white cells contribute
                // flags.
                for (int d = 1; d <= 9 && !puzzle.grid[x][y].isBlack(); ++d) {
                    flags += puzzle.grid[x][y].excluded(d) != 0 ? 1 : 0;
                }
            }
        }
        return flags;
    }

    int& Account(AnalysisPass pass) {
        switch (pass) {
            case AnalysisPass::HiddenSingle:
                return tally.hiddenSingle;
            case AnalysisPass::Combination:
                return tally.combination;
            case AnalysisPass::Pair:
                return tally.pair;
            case AnalysisPass::Bound:
                return tally.bound;
            case AnalysisPass::Trial:
                return tally.trial;
            // Any pass not listed here is charged to lookup.
            default:
                return tally.lookup;
        }
    }

    int trialRoundLimit_;
};

// The score counts on the fast analysis: every rule's count must be what the plain passes give.
::testing::AssertionResult TalliesAsThePlainPasses(const Puzzle& puzzle, bool nonConsecutive,
                                                   int trialRoundLimit) {
    auto fastBoard = std::make_unique<Puzzle>(puzzle);
    Analysis fastAnalysis;
    fastAnalysis.nonConsecutive = nonConsecutive;
    // The fast and plain analyses each run on their own copy, so the two end states can be
    // compared afterwards.
    const DifficultyScore score = ScoreDifficultyInPlace(*fastBoard, fastAnalysis, trialRoundLimit);
    auto plainBoard = std::make_unique<Puzzle>(puzzle);
    Analysis plainAnalysis;
    plainAnalysis.nonConsecutive = nonConsecutive;
    PlainTally plain(trialRoundLimit);
    AnalysePlain(*plainBoard, plainAnalysis, plain);
    const RuleTally& a = score.tally;
    const RuleTally& b = plain.tally;
    if (a.lookup != b.lookup || a.hiddenSingle != b.hiddenSingle ||
        a.combination != b.combination || a.pair != b.pair || a.bound != b.bound ||
        a.trial != b.trial) {
        return ::testing::AssertionFailure()
               << "score " << a.lookup << "/" << a.hiddenSingle << "/" << a.combination << "/"
               << a.pair << "/" << a.bound << "/" << a.trial << ", plain " << b.lookup << "/"
               << b.hiddenSingle << "/" << b.combination << "/" << b.pair << "/" << b.bound << "/"
               << b.trial;
    }
    // Matching tallies are not enough: the grids must also agree byte for byte, along with the
    // status and the number of trial rounds.
    if (std::memcmp(fastBoard->grid, plainBoard->grid, sizeof fastBoard->grid) != 0 ||
        fastBoard->status != plainBoard->status ||
        fastAnalysis.trialRounds != plainAnalysis.trialRounds) {
        return ::testing::AssertionFailure() << "the boards differ after the analysis";
    }
    return ::testing::AssertionSuccess();
}

// A random board of 5 + [0, widths) by 5 + [0, heights) cells, black at least `leastBlack` percent
// (up to 40 more), non-consecutive for every `nonConsecutiveEvery`-th seed. `random` goes on
// from where the board's sizes left it.
struct RandomBoard {
    std::unique_ptr<Puzzle> state = std::make_unique<Puzzle>();
    bool nonConsecutive = false;
};
// Draws three values from `random`. For example, widths 12 gives a width of 5 to 16, and
// nonConsecutiveEvery 3 makes seeds 3, 6, 9 and so on non-consecutive.
RandomBoard MakeRandomBoard(std::uint32_t seed, test::Random& random, int widths, int heights,
                            int leastBlack, std::uint32_t nonConsecutiveEvery) {
    test::GeneratorOptions options;
    options.width = 5 + random.Below(widths);
    options.height = 5 + random.Below(heights);
    options.blackPercent = leastBlack + random.Below(40);
    options.nonConsecutive = seed % nonConsecutiveEvery == 0;
    RandomBoard board;
    board.nonConsecutive = options.nonConsecutive;
    test::GeneratePuzzle(*board.state, seed, options);
    return board;
}

TEST(DifficultyScore, TalliesAsThePlainPassesOnRandomBoards) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        test::Random random(seed);
        RandomBoard board = MakeRandomBoard(seed, random, 12, 14, 8, 3);
        Puzzle* state = board.state.get();
        // Tries no limit, no trial rounds, and at most two rounds.
        for (int limit : {-1, 0, 2}) {
            EXPECT_TRUE(TalliesAsThePlainPasses(*state, board.nonConsecutive, limit))
                << "seed " << seed << ", trial round limit " << limit;
        }
    }
}

TEST(DifficultyScore, TalliesAsThePlainPassesOnThePublishedPuzzles) {
    const auto puzzles = ReadPublishedPuzzles(CorpusDirectory());
    if (puzzles.empty()) {
        GTEST_SKIP() << "no shared corpus beside the project";
    }
    for (const auto& puzzle : puzzles) {
        ASSERT_TRUE(TalliesAsThePlainPasses(*puzzle.state, false, -1)) << puzzle.name;
    }
}

// One analysis for both: the board as the button leaves it, with digits entered or not, and the
// score of the clues alone.
TEST(DifficultyScore, AnalyseAndScoreIsTheButtonAndTheScoreInOne) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        test::Random random(seed);
        RandomBoard board = MakeRandomBoard(seed, random, 10, 12, 10, 4);
        Puzzle* state = board.state.get();
        // Only even seeds get entries: about one white cell in four receives a random digit, which
        // need not be correct.
        for (int x = 1; x < state->width && seed % 2 == 0; ++x) {
            for (int y = 1; y < state->height; ++y) {
                if (!state->grid[x][y].isBlack() && random.Below(4) == 0) {
                    state->grid[x][y].setDigit(1 + random.Below(9));
                }
            }
        }
        // Both copies and the original start from the same status.
        state->status = Status::Unsolvable;
        auto button = std::make_unique<Puzzle>(*state);
        Analysis buttonAnalysis;
        buttonAnalysis.nonConsecutive = board.nonConsecutive;
        AnalyseAsAutoSolveButton(*button, buttonAnalysis);
        auto both = std::make_unique<Puzzle>(*state);
        Analysis bothAnalysis;
        bothAnalysis.nonConsecutive = board.nonConsecutive;
        const DifficultyScore score = AnalyseAndScore(*both, bothAnalysis);
        EXPECT_TRUE(SameState(*both, *button)) << "seed " << seed;
        EXPECT_TRUE(SameAnalysis(bothAnalysis, buttonAnalysis)) << "seed " << seed;
        // The score on the untouched original must match the score that AnalyseAndScore gives
        // alongside the analysis.
        const DifficultyScore alone = ScoreDifficulty(*state, board.nonConsecutive);
        EXPECT_EQ(score.status, alone.status) << "seed " << seed;
        EXPECT_EQ(score.score, alone.score) << "seed " << seed;
        EXPECT_EQ(score.excessPerCell, alone.excessPerCell) << "seed " << seed;
    }
}

TEST(DifficultyScore, AgreesWithTheAutoSolveOnRandomBoards) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        test::Random random(seed);
        RandomBoard board = MakeRandomBoard(seed, random, 8, 10, 10, 4);
        Puzzle* state = board.state.get();
        EXPECT_TRUE(AgreesWithAutoSolve(*state, board.nonConsecutive,
                                        ScoreDifficulty(*state, board.nonConsecutive)))
            << "seed " << seed;
    }
}

// In place and unlimited it is the same analysis; limited to no trial round it stops where the
// first would be, with the candidates still open on the board.
TEST(DifficultyScore, InPlaceStopsBeforeATrialRoundBeyondTheLimit) {
    // Counts the seeds that the limit of 0 cut short; the final check ensures at least one seed
    // exercised the stop.
    int stopped = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        test::Random random(seed);
        test::GeneratorOptions options;
        options.width = 6 + random.Below(6);
        options.height = 6 + random.Below(6);
        options.blackPercent = 10 + random.Below(20);
        auto puzzle = std::make_unique<Puzzle>();
        test::GeneratePuzzle(*puzzle, seed, options);
        const DifficultyScore whole = ScoreDifficulty(*puzzle, false);
        auto board = std::make_unique<Puzzle>(*puzzle);
        Analysis analysis;
        const DifficultyScore unlimited = ScoreDifficultyInPlace(*board, analysis, -1);
        EXPECT_EQ(unlimited.status, whole.status) << "seed " << seed;
        EXPECT_EQ(unlimited.score, whole.score) << "seed " << seed;
        EXPECT_FALSE(unlimited.stoppedAtLimit);

        *board = *puzzle;
        analysis = Analysis();
        const DifficultyScore limited = ScoreDifficultyInPlace(*board, analysis, 0);
        EXPECT_EQ(limited.trialRounds, 0);
        EXPECT_EQ(limited.tally.trial, 0);
        // With no trial round needed, a limit of 0 changes nothing.
        if (whole.trialRounds == 0) {
            EXPECT_FALSE(limited.stoppedAtLimit) << "seed " << seed;
            EXPECT_EQ(limited.score, whole.score) << "seed " << seed;
            continue;
        }
        EXPECT_TRUE(limited.stoppedAtLimit) << "seed " << seed;
        EXPECT_EQ(limited.status, Status::None) << "seed " << seed;
        EXPECT_GT(analysis.emptyCount, 0) << "seed " << seed;
        ++stopped;
    }
    EXPECT_GT(stopped, 0);
}

TEST(DifficultyScore, ScaleStartsAtZeroAndOnlyRises) {
    EXPECT_EQ(ScoreFromExcess(0), 0);
    EXPECT_EQ(ScoreFromExcess(-1), 0);
    double previous = 0;
    // Steps by a factor of 1.1 from 0.05 up to 2000, about 110 values, each of which must score
    // strictly higher than the one before.
    for (double excess = 0.05; excess < 2000; excess *= 1.1) {
        const double score = ScoreFromExcess(excess);
        EXPECT_GT(score, previous) << excess;
        previous = score;
    }
}

TEST(DifficultyScore, StopsWhenCancelled) {
    auto puzzle = std::make_unique<Puzzle>();
    test::GeneratePuzzle(*puzzle, 3, {});
    // The flag is set before the call starts, so scoring must report cancellation. Without a flag
    // it must not.
    const std::atomic<bool> cancel{true};
    EXPECT_TRUE(ScoreDifficulty(*puzzle, false, &cancel).cancelled);
    EXPECT_FALSE(ScoreDifficulty(*puzzle, false).cancelled);
}

// Prints the spread over the fifths of the score range and the labelled puzzles' scores, the
// figures the rating is judged by.
TEST(DifficultyScore, SpreadsThePublishedPuzzlesAndOrdersTheLabelledOnes) {
    const auto puzzles = ReadPublishedPuzzles(CorpusDirectory());
    if (puzzles.empty()) {
        GTEST_SKIP() << "no shared corpus beside the project";
    }
    std::vector<double> scores;
    std::map<std::string, std::vector<double>> labelled;
    for (const auto& puzzle : puzzles) {
        const DifficultyScore score = ScoreDifficulty(*puzzle.state, false);
        ASSERT_TRUE(AgreesWithAutoSolve(*puzzle.state, false, score)) << puzzle.key;
        // Unsolved puzzles are left out of the spread and the label order, but they still had to
        // agree with the auto-solve above.
        if (score.status != Status::Solved) {
            continue;
        }
        scores.push_back(score.score);
        if (!puzzle.label.empty()) {
            labelled[puzzle.label].push_back(score.score);
            std::printf("%s %-6s %5.1f  (%d trial rounds)\n", puzzle.key.c_str(),
                        puzzle.label.c_str(), score.score, score.trialRounds);
        }
    }
    ASSERT_GT(scores.size(), 1000u);
    const double top = *std::max_element(scores.begin(), scores.end());
    int fifths[5] = {};
    for (double score : scores) {
        // For example, with top 80 a score of 40 gives 5 × 40 / 80 = 2.5, which falls in fifth 2.
        // The top score itself gives 5, which is clamped into fifth 4.
        ++fifths[std::min(4, static_cast<int>(5 * score / top))];
    }
    std::printf("scores 0..%.1f, per fifth:", top);
    for (int count : fifths) {
        std::printf(" %d", count);
        // No fifth may hold half or more of the solved puzzles.
        EXPECT_LT(2 * count, static_cast<int>(scores.size()));
    }
    std::printf("\n");
    ASSERT_EQ(labelled.size(), 3u);
    const auto highest = [&](const char* label) {
        return *std::max_element(labelled[label].begin(), labelled[label].end());
    };
    const auto lowest = [&](const char* label) {
        return *std::min_element(labelled[label].begin(), labelled[label].end());
    };
    // Each label's highest score must lie below the next label's lowest, so the ranges do not
    // overlap.
    EXPECT_LT(highest("Easy"), lowest("Medium"));
    EXPECT_LT(highest("Medium"), lowest("Hard"));
}

}  // namespace
}  // namespace tallix::test
