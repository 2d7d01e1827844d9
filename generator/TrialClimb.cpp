#include "generator/TrialClimb.h"

#include <climits>
#include <memory>
#include <vector>

#include "generator/AnalyserSettling.h"
#include "generator/DigitFill.h"
#include "model/board/Puzzle.h"

namespace tallix {
namespace {

// Trial rounds per star below five (StarCount).
constexpr int kRoundsPerStar = 6;
// Draws to find a change that moves the runs the right way, per analysis at most.
constexpr int kDrawsPerAnalysis = 20;

// The analysis stops once it would need more than `limit` trial rounds: a change that takes the
// puzzle past the band shows so early, without solving it to the end.
DifficultyScore Analyse(const GridPlan& plan, bool nonConsecutive, int limit,
                        const std::atomic<bool>* cancel) {
    auto puzzle = std::make_unique<Puzzle>();
    WritePuzzle(plan, *puzzle);
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    return ScoreDifficultyInPlace(*puzzle, analysis, limit == INT_MAX ? -1 : limit, cancel);
}

}  // namespace

TrialBand TrialBandForStars(int stars) {
    if (stars >= 5) {
        return {4 * kRoundsPerStar, INT_MAX};
    }
    return {(stars - 1) * kRoundsPerStar, stars * kRoundsPerStar - 1};
}

DifficultyScore ClimbToTrialBand(GridPlan& plan, bool nonConsecutive, const TrialBand& band,
                                 int analyses, GeneratorRandom& random,
                                 const std::atomic<bool>* cancel) {
    DifficultyScore now = Analyse(plan, nonConsecutive, -1, cancel);
    if (now.status != Status::Solved) {
        return now;
    }
    const std::vector<int> white = WhiteCellPlaces(plan);
    // Coming down, the trial steps are needed where the rules alone leave cells open: changes
    // there are what helps. Half of them may take any other digit, as a plateau of equal trial
    // rounds is often left only sideways.
    std::vector<int> open;
    bool openKnown = false;
    const int mostDraws = kDrawsPerAnalysis * analyses;
    for (int draws = 0; !band.Holds(now.trialRounds) && analyses > 0 && draws < mostDraws;
         ++draws) {
        const bool climb = now.trialRounds < band.lowest;
        if (!climb && !openKnown) {
            open = SettleByAnalyser(plan, nonConsecutive, cancel).open;
            openKnown = true;
        }
        const std::vector<int>& cells = !climb && !open.empty() ? open : white;
        DigitChange drawn;
        if (!DrawDigitChange(plan, cells, nonConsecutive, random, drawn)) {
            continue;
        }
        const int at = drawn.at;
        const int digit = drawn.digit;
        const double change = drawn.combinationChange;
        if (climb ? change <= 0 : change >= 0 && !random.Chance(1, 2)) {
            continue;
        }
        --analyses;
        const int own = plan.cells[at];
        plan.cells[at] = static_cast<std::int8_t>(digit);
        // Climbing, more than the band's top overshoots; coming down, more than now is no step.
        const int limit = climb ? band.highest : now.trialRounds;
        const DifficultyScore next = Analyse(plan, nonConsecutive, limit, cancel);
        if (next.cancelled) {
            plan.cells[at] = static_cast<std::int8_t>(own);
            break;
        }
        const bool kept =
            next.status == Status::Solved &&
            (climb ? next.trialRounds >= now.trialRounds : next.trialRounds <= now.trialRounds);
        if (kept) {
            now = next;
            openKnown = false;
        } else {
            plan.cells[at] = static_cast<std::int8_t>(own);
        }
    }
    return now;
}

}  // namespace tallix
