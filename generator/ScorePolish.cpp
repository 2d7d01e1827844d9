/*
 * Moves a plan's difficulty score toward a range by trying one-cell digit changes. A change is
 * kept when the analysis still solves the puzzle and the score is no farther from the range.
 * ScorePlan writes the plan into a fresh Puzzle and scores it. PolishScore draws candidate changes
 * and filters them by which way they move run combinations, so only those that pass cost an
 * analysis. On rejection it restores the old digit.
 */
#include "generator/ScorePolish.h"

#include <memory>
#include <vector>

#include "generator/DigitFill.h"
#include "model/board/Puzzle.h"

namespace tallix {
namespace {

DifficultyScore ScorePlan(const GridPlan& plan, bool nonConsecutive,
                          const std::atomic<bool>* cancel) {
    auto puzzle = std::make_unique<Puzzle>();
    WritePuzzle(plan, *puzzle);
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    return ScoreDifficultyInPlace(*puzzle, analysis, 0, cancel);
}

// Draws to find a change that moves the runs the right way, per analysis at most.
constexpr int kDrawsPerAnalysis = 20;

}  // namespace

// Example: with range 3 to 5, score 7 gives 2 and score 2 gives 1. A negative bound is never
// checked, so -1 on both sides makes every score 0.
double ScoreRange::Distance(double score) const {
    if (lowest >= 0 && score < lowest) {
        return lowest - score;
    }
    if (highest >= 0 && score > highest) {
        return score - highest;
    }
    return 0;
}

DifficultyScore PolishScore(GridPlan& plan, bool nonConsecutive, const ScoreRange& range,
                            int analyses, GeneratorRandom& random,
                            const std::atomic<bool>* cancel) {
    DifficultyScore now = ScorePlan(plan, nonConsecutive, cancel);
    double distance = range.Distance(now.score);
    const std::vector<int> white = WhiteCellPlaces(plan);
    // Stops once inside the range, when the analyses run out, or at 20 draws per remaining
    // analysis. This cap shrinks as analyses are spent, while filtered draws cost none.
    for (int draws = 0; distance > 0 && analyses > 0 && draws < kDrawsPerAnalysis * analyses;
         ++draws) {
        DigitChange drawn;
        if (!DrawDigitChange(plan, white, nonConsecutive, random, drawn)) {
            continue;
        }
        const int at = drawn.at;
        const int digit = drawn.digit;
        // Lowers only when above the upper bound. Below the lower bound it raises, so changes that
        // cut combinations are skipped; a change of exactly 0 passes either way.
        const bool lower = range.highest >= 0 && now.score > range.highest;
        const double change = drawn.combinationChange;
        if (lower ? change > 0 : change < 0) {
            continue;
        }
        --analyses;
        const int own = plan.cells[at];
        plan.cells[at] = static_cast<std::int8_t>(digit);
        const DifficultyScore next = ScorePlan(plan, nonConsecutive, cancel);
        // A cancelled analysis undoes the change and ends the loop, returning the last kept score.
        if (next.cancelled) {
            plan.cells[at] = static_cast<std::int8_t>(own);
            break;
        }
        const double nextDistance =
            next.status == Status::Solved ? range.Distance(next.score) : distance + 1;
        if (nextDistance <= distance) {
            distance = nextDistance;
            now = next;
        } else {
            plan.cells[at] = static_cast<std::int8_t>(own);
        }
    }
    return now;
}

}  // namespace tallix
