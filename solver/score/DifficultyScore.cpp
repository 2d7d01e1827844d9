#include "solver/score/DifficultyScore.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "model/board/RunWalk.h"
#include "solver/analyser/FastAnalysis.h"
#include "solver/analyser/SolverDriver.h"

namespace tallix {
namespace {

// The scale: excess effort per white cell -> score. Piecewise linear through the deciles of
// the published puzzles (0..90 % of them on 0..80), then logarithmic, reaching 100 at the
// hardest of them and open above. The bulk of published puzzles differ little in excess
// (80 % lie between 6 and 12), so a plain log scale would crowd them into one fifth.
struct Knot {
    double excess;
    double score;
};
constexpr Knot kKnots[] = {{0.0, 0},  {3.2, 4},  {6.1, 9},  {7.0, 18},  {7.7, 27}, {8.3, 36},
                           {8.9, 44}, {9.3, 53}, {9.8, 62}, {10.5, 71}, {12.1, 80}};
constexpr double kTailPerLog = 9.0;  // score per e-fold of excess beyond the last knot

// Candidate flags set in the open and placed white cells of the board: only ever grows during
// an analysis (a trial step puts back what it tried), by 9 per white cell in all.
int FlagsSet(const Puzzle& puzzle) {
    const int columns = BoardColumns(puzzle);
    const int rows = BoardRows(puzzle);
    int flags = 0;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const Cell& cell = puzzle.grid[x][y];
            if (cell.isBlack()) {
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                flags += cell.excluded(d) != 0 ? 1 : 0;
            }
        }
    }
    return flags;
}

int WhiteCells(const Puzzle& puzzle) {
    int white = 0;
    for (int x = 0; x < BoardColumns(puzzle); ++x) {
        for (int y = 0; y < BoardRows(puzzle); ++y) {
            white += puzzle.grid[x][y].isBlack() ? 0 : 1;
        }
    }
    return white;
}

}  // namespace

double ScoreFromExcess(double excessPerCell) {
    if (!(excessPerCell > 0)) {
        return 0.0;
    }
    const Knot& last = kKnots[std::size(kKnots) - 1];
    if (excessPerCell >= last.excess) {
        return last.score + kTailPerLog * std::log(excessPerCell / last.excess);
    }
    std::size_t i = 1;
    while (kKnots[i].excess < excessPerCell) {
        ++i;
    }
    const Knot& a = kKnots[i - 1];
    const Knot& b = kKnots[i];
    return a.score + (b.score - a.score) * (excessPerCell - a.excess) / (b.excess - a.excess);
}

DifficultyScore ScoreDifficulty(const Puzzle& puzzle, bool nonConsecutive,
                                const std::atomic<bool>* cancel) {
    auto copy = std::make_unique<Puzzle>(puzzle);
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    return ScoreDifficultyInPlace(*copy, analysis, -1, cancel);
}

DifficultyScore AnalyseAndScore(Puzzle& puzzle, Analysis& analysis) {
    puzzle.status = Status::None;
    DifficultyScore score = ScoreDifficultyInPlace(puzzle, analysis, -1);
    puzzle.mode = Mode::AutoSolved;
    return score;
}

DifficultyScore ScoreDifficultyInPlace(Puzzle& puzzle, Analysis& analysis, int trialRoundLimit,
                                       const std::atomic<bool>* cancel) {
    DifficultyScore result;
    RuleTally& tally = result.tally;
    // The shipped analysis, which counts what each pass rules out: the same passes make the
    // same changes as the plain one's, only the runs where nothing can change are skipped.
    PrepareAnalysis(puzzle, analysis);
    const int flagsBefore = FlagsSet(puzzle);
    InitialRunFilter(puzzle, analysis);
    tally.lookup = FlagsSet(puzzle) - flagsBefore;
    FastAnalysis fast(puzzle, analysis);
    switch (fast.Run(cancel, trialRoundLimit)) {
        case AnalysisEnd::Stopped:
            result.cancelled = true;
            break;
        case AnalysisEnd::TrialLimit:
            result.stoppedAtLimit = true;
            break;
        case AnalysisEnd::Verdict:
            break;
    }
    tally.lookup += fast.RuledOut(AnalysisPass::SingleCandidate);
    tally.hiddenSingle = fast.RuledOut(AnalysisPass::HiddenSingle);
    tally.combination = fast.RuledOut(AnalysisPass::Combination);
    tally.pair = fast.RuledOut(AnalysisPass::Pair);
    tally.bound = fast.RuledOut(AnalysisPass::Bound);
    tally.trial = fast.RuledOut(AnalysisPass::Trial);

    result.status = puzzle.status;
    result.trialRounds = analysis.trialRounds;
    result.whiteCells = WhiteCells(puzzle);
    const double excess = (kHiddenSingleWeight - kLookupWeight) * double(tally.hiddenSingle) +
                          (kCombinationWeight - kLookupWeight) * double(tally.combination) +
                          (kPairWeight - kLookupWeight) * double(tally.pair) +
                          (kBoundWeight - kLookupWeight) * double(tally.bound) +
                          (kTrialWeight - kLookupWeight) * double(tally.trial);
    result.excessPerCell = result.whiteCells > 0 ? excess / result.whiteCells : 0.0;
    result.score = std::round(ScoreFromExcess(result.excessPerCell) * 10) / 10;
    return result;
}

}  // namespace tallix
