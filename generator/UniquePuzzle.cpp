#include "generator/UniquePuzzle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "generator/CluePropagation.h"
#include "generator/DigitFill.h"
#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"
#include "model/FileChecks.h"
#include "model/StatusText.h"
#include "solver/DifficultyScore.h"
#include "solver/RunTables.h"
#include "solver/SolutionCounter.h"

namespace tallix {
namespace {

// With this many cells or fewer left open by the clues, the counter shows where to repair.
constexpr int kOpenCellsForCounter = 40;
// On boards with this many white cells or fewer, it always does: it is quick there.
constexpr int kWhiteCellsForCounter = 150;
// Its budget of search nodes there.
constexpr std::int64_t kProbeNodes = 4000;
// Large boards: cells repaired per round at most, this far apart (steps along rows and columns).
constexpr int kFarApartSamples = 16;
constexpr int kRepairSpacing = 6;
// A black repair may take this many white cells with it (its mirror and the tidying).
constexpr int kMostCellsLost = 8;
// SettleNear's radius when repairs are ranked on large boards.
constexpr int kEstimateRadius = 6;
// Rounds without a new fewest count of open candidates before the open cells are refilled.
constexpr int kStalledRounds = 8;
// Repairs tried per round, the best kept.
constexpr int kRepairSamples = 8;
// Repairs turn cells black while fewer cells than this (percent, border included) are black.
constexpr int kBlackPercentWanted = 40;

bool ScoreWanted(const GeneratorRequest& request) {
    return request.minScore >= 0 || request.maxScore >= 0;
}

class Generation {
  public:
    Generation(const GeneratorRequest& request, const std::atomic<bool>* cancel,
               const GeneratorProgressCallback& progress)
        : request_(request),
          cancel_(cancel),
          progress_(progress),
          counter_(request.counter),
          start_(std::chrono::steady_clock::now()) {
        if (!counter_) {
            counter_ = CountSolutionsForGenerator;
        }
    }

    GeneratedPuzzle Run() {
        GeneratedPuzzle result;
        result.outcome = GeneratorOutcome::kOutOfTries;
        for (int attempt = 0; attempt < request_.maxTries; ++attempt) {
            result.tries = attempt + 1;
            if (Cancelled()) {
                result.outcome = GeneratorOutcome::kCancelled;
                break;
            }
            if (request_.timeLimitSeconds > 0 && Seconds() > request_.timeLimitSeconds) {
                break;
            }
            currentTry_ = attempt + 1;
            Report();
            if (Try(attempt, result)) {
                result.outcome = GeneratorOutcome::kMade;
                break;
            }
            if (Cancelled()) {
                result.outcome = GeneratorOutcome::kCancelled;
                break;
            }
        }
        result.repairs = repairs_;
        result.seconds = Seconds();
        if (result.outcome != GeneratorOutcome::kMade) {
            result.puzzle.reset();
        }
        return result;
    }

  private:
    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    void Report() {
        if (progress_) {
            progress_({currentTry_, request_.maxTries, repairs_, Seconds()});
        }
    }

    // Easy targets get sums with few combinations, hard ones sums with many.
    DigitPreference Preference(GeneratorRandom& random, bool large) const {
        const int stars = request_.stars;
        if (stars == 1 ||
            (ScoreWanted(request_) && request_.maxScore >= 0 && request_.maxScore < 30)) {
            return random.Chance(1, 2) ? DigitPreference::kExtremes : DigitPreference::kEven;
        }
        if (stars >= 3 || request_.minScore >= 60) {
            return random.Chance(2, 3) ? DigitPreference::kMiddle : DigitPreference::kEven;
        }
        if (large) {
            return DigitPreference::kExtremes;  // the clues must settle a wide board
        }
        const int pick = random.Below(3);
        return pick == 0 ? DigitPreference::kExtremes
                         : (pick == 1 ? DigitPreference::kEven : DigitPreference::kMiddle);
    }

    bool Try(int attempt, GeneratedPuzzle& result) {
        GeneratorRandom random(request_.seed ^ (0xD1B54A32D192ED03ull * (attempt + 1)));
        GridPlan plan(request_.width, request_.height);
        const bool small = (request_.width - 1) * (request_.height - 1) < 50;
        const double blackShare = (small ? 0.06 : 0.16) + 0.01 * random.Below(14);
        if (!MakePattern(plan, random, blackShare)) {
            return false;
        }
        if (!FillDigits(plan, request_.nonConsecutive,
                        Preference(random, plan.WhiteCount() > kWhiteCellsForCounter), random)) {
            return false;
        }
        if (!MakeUnique(plan, random)) {
            return false;
        }
        auto state = std::make_unique<PuzzleState>();
        WritePuzzle(plan, request_.nonConsecutive, *state);
        const UniquenessAnswer count = counter_(*state, 2, cancel_);
        if (!count.complete || count.count != 1) {
            return false;
        }
        return Judge(std::move(state), result);
    }

    // Repairs until the clues settle every cell, or the counter finds a single solution where
    // they leave a few open; false when the try is given up. What the clues leave open is
    // where the ambiguity lies, so a round repairs several of those cells at once (far enough
    // apart not to undo each other); with few left, the counter's second solution shows exactly
    // which cells to change. The plan's digits stay a solution throughout.
    bool MakeUnique(GridPlan& plan, GeneratorRandom& random) {
        const int whiteAtStart = plan.WhiteCount();
        const int maxRounds = 60 + whiteAtStart / 3;
        int fewestSpare = 9 * static_cast<int>(plan.cells.size());
        int stalled = 0;
        for (int round = 0; round < maxRounds; ++round) {
            if (Cancelled()) {
                return false;
            }
            ClueSettlement settled = SettleFromClues(plan, request_.nonConsecutive);
            if (settled.open.empty()) {
                return true;
            }
            stalled = settled.spare < fewestSpare ? 0 : stalled + 1;
            fewestSpare = std::min(fewestSpare, settled.spare);
            if (stalled >= kStalledRounds && Refill(plan, random, settled.open)) {
                stalled = 0;
                fewestSpare = 9 * static_cast<int>(plan.cells.size());
                continue;
            }
            std::vector<int> targets = settled.open;
            bool fromCounter = false;
            if (static_cast<int>(settled.open.size()) <= kOpenCellsForCounter ||
                whiteAtStart <= kWhiteCellsForCounter) {
                const Probe probe = ProbeWithCounter(plan);
                if (probe.unique) {
                    return true;
                }
                if (Cancelled()) {
                    return false;
                }
                if (!probe.differing.empty()) {
                    targets = probe.differing;
                    fromCounter = true;
                }
            }
            Report();
            if (fromCounter || whiteAtStart <= kWhiteCellsForCounter ||
                !RepairFarApart(plan, random, targets, settled)) {
                ++repairs_;
                BestRepair(plan, random, targets, settled.spare);
            }
        }
        return false;
    }

    // New digits for the cells the clues leave open, the others kept: a larger step than a
    // repair, for when repairs stop helping.
    bool Refill(GridPlan& plan, GeneratorRandom& random, const std::vector<int>& open) {
        const GridPlan before = plan;
        for (int at : open) {
            plan.cells[at] = GridPlan::kOpenCell;
        }
        if (FillDigits(plan, request_.nonConsecutive, DigitPreference::kExtremes, random)) {
            return true;
        }
        plan = before;
        return false;
    }

    // A repair at one cell: another digit, or the cell and its mirror turned black.
    struct Change {
        int at = -1;
        bool black = false;
        int digit = 0;
    };

    bool Apply(GridPlan& plan, GeneratorRandom& random, const Change& change) const {
        if (plan.cells[change.at] == GridPlan::kBlackCell) {
            return false;
        }
        const int x = change.at % plan.width;
        const int y = change.at / plan.width;
        if (!change.black) {
            const std::uint16_t others = AlternativeDigits(plan, x, y, request_.nonConsecutive);
            if ((others >> change.digit & 1) == 0) {
                return false;
            }
            plan.cells[change.at] = static_cast<std::int8_t>(change.digit);
            return true;
        }
        const int whiteBefore = plan.WhiteCount();
        plan.MakeBlackPair(x, y);
        return TidyPattern(plan, random) && whiteBefore - plan.WhiteCount() <= kMostCellsLost;
    }

    // The best of the two repairs at a cell, by the candidates the clues leave (fewer is
    // better); spare is that count when the repair is worse than `baseline`.
    // With `settled` (the plan's settling) the count is SettleNear's quicker estimate.
    Change BestAt(const GridPlan& plan, GeneratorRandom& random, int at, int baseline, int& spare,
                  const ClueSettlement* settled = nullptr) const {
        const int cells = plan.width * plan.height;
        const bool blackAllowed = (cells - plan.WhiteCount()) * 100 < cells * kBlackPercentWanted;
        const int x = at % plan.width;
        const int y = at / plan.width;
        Change best;
        spare = baseline;
        const std::uint16_t others = AlternativeDigits(plan, x, y, request_.nonConsecutive);
        GridPlan trial = plan;
        auto consider = [&](const Change& change) {
            trial = plan;
            if (!Apply(trial, random, change)) {
                return;
            }
            const int left =
                settled != nullptr
                    ? SettleNear(trial, request_.nonConsecutive, plan, *settled, kEstimateRadius)
                          .spare
                    : SettleFromClues(trial, request_.nonConsecutive).spare;
            if (left < spare || (left == spare && best.at >= 0 && random.Chance(1, 2))) {
                spare = left;
                best = change;
            }
        };
        if (others != 0) {
            consider({at, false, RepairDigit(plan, x, y, others, random)});
        }
        if (blackAllowed) {
            consider({at, true, 0});
        }
        return best;
    }

    // Small boards: a few repairs at cells drawn from the targets, the best one kept (even
    // when it is no better: the counter's second solution must go).
    void BestRepair(GridPlan& plan, GeneratorRandom& random, const std::vector<int>& targets,
                    int spareNow) {
        Change best;
        int bestSpare = 0;
        for (int sample = 0; sample < kRepairSamples; ++sample) {
            const int at = targets[random.Below(static_cast<int>(targets.size()))];
            int spare = 0;
            const Change change = BestAt(plan, random, at, 9 * spareNow + 9, spare);
            if (change.at >= 0 && (best.at < 0 || spare < bestSpare)) {
                best = change;
                bestSpare = spare;
            }
        }
        if (best.at >= 0) {
            Apply(plan, random, best);
        }
    }

    // Large boards: many cells far apart, each with the repair that helps most there, all made
    // at once (they barely interact).
    // False when no repair helped.
    bool RepairFarApart(GridPlan& plan, GeneratorRandom& random, std::vector<int> targets,
                        const ClueSettlement& settled) {
        std::vector<Change> chosen;
        int bestSpare = 0;
        int bestIndex = 0;
        for (int sample = 0; sample < kFarApartSamples && !targets.empty(); ++sample) {
            const int pick = random.Below(static_cast<int>(targets.size()));
            const int at = targets[pick];
            targets[pick] = targets.back();
            targets.pop_back();
            bool near = false;
            for (const Change& other : chosen) {
                near = near || Distance(plan, other.at, at) < kRepairSpacing;
            }
            if (near) {
                --sample;
                continue;
            }
            int spare = 0;
            const Change change = BestAt(plan, random, at, settled.spare, spare, &settled);
            if (change.at >= 0) {
                if (chosen.empty() || spare < bestSpare) {
                    bestSpare = spare;
                    bestIndex = static_cast<int>(chosen.size());
                }
                chosen.push_back(change);
            }
        }
        if (chosen.empty()) {
            return false;
        }
        // Together they may undo each other: then the best alone.
        const GridPlan before = plan;
        for (const Change& change : chosen) {
            GridPlan kept = plan;
            if (!Apply(plan, random, change)) {
                plan = std::move(kept);
            }
        }
        if (chosen.size() > 1 &&
            SettleFromClues(plan, request_.nonConsecutive).spare >= settled.spare) {
            plan = before;
            Apply(plan, random, chosen[bestIndex]);
            chosen.resize(1);
        }
        repairs_ += static_cast<int>(chosen.size());
        return true;
    }

    static int Distance(const GridPlan& plan, int a, int b) {
        return std::abs(a % plan.width - b % plan.width) +
               std::abs(a / plan.width - b / plan.width);
    }

    struct Probe {
        bool unique = false;
        std::vector<int> differing;  // cells where a second solution differs from the plan
    };

    // The counter, on a budget of nodes: a few open cells usually take it only a handful.
    Probe ProbeWithCounter(const GridPlan& plan) {
        auto state = std::make_unique<PuzzleState>();
        WritePuzzle(plan, request_.nonConsecutive, *state);
        std::atomic<bool> stop{false};
        CountOptions options;
        options.limit = 2;
        options.cancel = &stop;
        options.progressInterval = 256;
        options.progress = [&](std::int64_t nodes) {
            if (nodes >= kProbeNodes || Cancelled()) {
                stop = true;
            }
        };
        const SolutionCount count = CountSolutions(*state, options);
        Probe probe;
        if (count.cancelled) {
            return probe;
        }
        probe.unique = count.count == 1;
        if (count.count >= 2) {
            const SolutionGrid& other = Differs(plan, count.first) ? count.first : count.second;
            for (int y = 1; y < plan.height; ++y) {
                for (int x = 1; x < plan.width; ++x) {
                    if (!plan.Black(x, y) && other.digit[x][y] != plan.cells[plan.Index(x, y)]) {
                        probe.differing.push_back(plan.Index(x, y));
                    }
                }
            }
        }
        return probe;
    }

    static bool Differs(const GridPlan& plan, const SolutionGrid& solution) {
        for (int y = 1; y < plan.height; ++y) {
            for (int x = 1; x < plan.width; ++x) {
                if (!plan.Black(x, y) && solution.digit[x][y] != plan.cells[plan.Index(x, y)]) {
                    return true;
                }
            }
        }
        return false;
    }

    // Mostly the digit that leaves the cell's two runs with the fewest combinations (the
    // ambiguity then dies out quickly), now and then any other, so harder puzzles stay possible.
    int RepairDigit(const GridPlan& plan, int x, int y, std::uint16_t others,
                    GeneratorRandom& random) const {
        if (random.Chance(request_.stars >= 3 ? 2 : 1, 4)) {
            return PickDigit(others, random);
        }
        const int own = plan.cells[plan.Index(x, y)];
        int sums[2] = {};
        int lengths[2] = {};
        for (int direction = 0; direction < 2; ++direction) {
            const int dx = direction == 0 ? 1 : 0;
            const int dy = 1 - dx;
            int cx = x;
            int cy = y;
            while (!plan.Black(cx - dx, cy - dy)) {
                cx -= dx;
                cy -= dy;
            }
            for (; !plan.Black(cx, cy); cx += dx, cy += dy) {
                sums[direction] += plan.cells[plan.Index(cx, cy)];
                ++lengths[direction];
            }
        }
        int best = 0;
        long bestCombinations = 0;
        for (int d = 1; d <= 9; ++d) {
            if ((others >> d & 1) == 0) {
                continue;
            }
            const long combinations = long{CombinationsOf(sums[0] - own + d, lengths[0]).count} *
                                      CombinationsOf(sums[1] - own + d, lengths[1]).count;
            if (best == 0 || combinations < bestCombinations ||
                (combinations == bestCombinations && random.Chance(1, 2))) {
                best = d;
                bestCombinations = combinations;
            }
        }
        return best;
    }

    static int PickDigit(std::uint16_t digits, GeneratorRandom& random) {
        int pick = random.Below(__builtin_popcount(digits));
        for (int d = 1; d <= 9; ++d) {
            if ((digits >> d & 1) && pick-- == 0) {
                return d;
            }
        }
        return 1;  // not reached
    }

    // At the stars and score asked? One analysis gives both.
    bool Judge(std::unique_ptr<PuzzleState> state, GeneratedPuzzle& result) {
        const DifficultyScore score = ScoreDifficulty(*state, cancel_);
        if (score.cancelled || score.status != kStatusSolved) {
            return false;
        }
        const int stars = StarCount(static_cast<std::int16_t>(score.trialRounds));
        if (request_.stars != 0 && stars != request_.stars) {
            return false;
        }
        if ((request_.minScore >= 0 && score.score < request_.minScore) ||
            (request_.maxScore >= 0 && score.score > request_.maxScore)) {
            return false;
        }
        result.stars = stars;
        result.trialRounds = score.trialRounds;
        result.score = score.score;
        result.puzzle = std::move(state);
        return true;
    }

    const GeneratorRequest& request_;
    const std::atomic<bool>* cancel_;
    const GeneratorProgressCallback& progress_;
    SolutionCounter counter_;
    std::chrono::steady_clock::time_point start_;
    int repairs_ = 0;
    int currentTry_ = 0;
};

}  // namespace

std::string GeneratorRequestProblem(const GeneratorRequest& request) {
    const std::string size = BoardSizeProblem(request.width, request.height);
    if (!size.empty()) {
        return size;
    }
    if (request.stars < 0 || request.stars > 5) {
        return "stars " + std::to_string(request.stars) + " outside 1..5";
    }
    if (ScoreWanted(request)) {
        if (!(request.minScore >= 0) || !(request.maxScore >= request.minScore)) {
            return "score range needs 0 <= lowest <= highest";
        }
    }
    if (request.maxTries < 1 || request.maxTries > 100000) {
        return "tries " + std::to_string(request.maxTries) + " outside 1..100000";
    }
    if (!(request.timeLimitSeconds >= 0)) {
        return "time limit must not be negative";
    }
    return "";
}

GeneratedPuzzle GenerateUniquePuzzle(const GeneratorRequest& request,
                                     const std::atomic<bool>* cancel,
                                     const GeneratorProgressCallback& progress) {
    GeneratedPuzzle result;
    result.error = GeneratorRequestProblem(request);
    if (!result.error.empty()) {
        result.outcome = GeneratorOutcome::kRefused;
        return result;
    }
    return Generation(request, cancel, progress).Run();
}

}  // namespace tallix
