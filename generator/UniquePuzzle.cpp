#include "generator/UniquePuzzle.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "generator/DigitFill.h"
#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"
#include "model/FileChecks.h"
#include "model/StatusText.h"
#include "solver/AutoSolve.h"
#include "solver/DifficultyScore.h"
#include "solver/RunTables.h"

namespace tallix {
namespace {

// A differing cell gets new digits this many times before it is turned black instead.
constexpr int kDigitRepairsPerCell = 1;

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
    DigitPreference Preference(GeneratorRandom& random) const {
        const int stars = request_.stars;
        if (stars == 1 ||
            (ScoreWanted(request_) && request_.maxScore >= 0 && request_.maxScore < 30)) {
            return random.Chance(1, 2) ? DigitPreference::kExtremes : DigitPreference::kEven;
        }
        if (stars >= 3 || request_.minScore >= 60) {
            return random.Chance(2, 3) ? DigitPreference::kMiddle : DigitPreference::kEven;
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
        if (!FillDigits(plan, request_.nonConsecutive, Preference(random), random)) {
            return false;
        }
        auto state = std::make_unique<PuzzleState>();
        int trialRounds = 0;
        if (!MakeUnique(plan, random, *state, trialRounds)) {
            return false;
        }
        return Judge(std::move(state), trialRounds, result);
    }

    // Repairs until the analyser solves the puzzle and the counter confirms it has one
    // solution; false when the try is given up. The analyser's eliminations hold in every
    // solution, so where it gets stuck is where the ambiguity (or its own limit) lies: the
    // repair goes to one of the cells it left open, or to the cell where the counter's two
    // solutions differ.
    bool MakeUnique(GridPlan& plan, GeneratorRandom& random, PuzzleState& state, int& trialRounds) {
        std::vector<int> repairsAt(plan.cells.size(), 0);
        const int maxRepairs = 20 + plan.WhiteCount() / 3;
        auto solved = std::make_unique<PuzzleState>();
        for (int repair = 0; repair <= maxRepairs; ++repair) {
            if (Cancelled()) {
                return false;
            }
            WritePuzzle(plan, request_.nonConsecutive, state);
            *solved = state;
            AutoSolve(*solved);
            int x = -1;
            int y = -1;
            if (solved->status == kStatusSolved) {
                const UniquenessAnswer count = counter_(state, 2, cancel_);
                if (!count.complete || count.count == 0) {
                    return false;  // cancelled, out of budget, or (never) no solution
                }
                if (count.count == 1) {
                    trialRounds = solved->trialRounds;
                    return true;
                }
                x = count.differX;
                y = count.differY;
            } else if (solved->status == kStatusUnsolvable) {
                PickOpenCell(*solved, random, x, y);
            }
            if (x < 0 || plan.Black(x, y)) {
                return false;  // a contradiction, or no cell to repair: give the try up
            }
            ++repairs_;
            Report();
            const int at = plan.Index(x, y);
            const std::uint16_t others = AlternativeDigits(plan, x, y, request_.nonConsecutive);
            if (others != 0 && repairsAt[at]++ < kDigitRepairsPerCell) {
                plan.cells[at] = static_cast<std::int8_t>(RepairDigit(plan, x, y, others, random));
                continue;
            }
            const GridPlan before = plan;
            plan.MakeBlackPair(x, y);
            if (!TidyPattern(plan, random)) {
                plan = before;  // too few white cells left: another digit after all
                if (others == 0) {
                    return false;
                }
                plan.cells[at] = static_cast<std::int8_t>(PickDigit(others, random));
            }
        }
        return false;
    }

    // One of the cells the analyser left open, at random.
    static void PickOpenCell(const PuzzleState& solved, GeneratorRandom& random, int& x, int& y) {
        std::vector<int> open;
        for (int cx = 1; cx < solved.width; ++cx) {
            for (int cy = 1; cy < solved.height; ++cy) {
                if (solved.cell(cx, cy).isEmptyWhite()) {
                    open.push_back(cx * kGridRows + cy);
                }
            }
        }
        if (open.empty()) {
            return;
        }
        const int pick = open[random.Below(static_cast<int>(open.size()))];
        x = pick / kGridRows;
        y = pick % kGridRows;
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

    // At the stars and score asked?
    bool Judge(std::unique_ptr<PuzzleState> state, int trialRounds, GeneratedPuzzle& result) {
        const int stars = StarCount(static_cast<std::int16_t>(trialRounds));
        if (request_.stars != 0 && stars != request_.stars) {
            return false;
        }
        const DifficultyScore score = ScoreDifficulty(*state, cancel_);
        if (score.cancelled) {
            return false;
        }
        if ((request_.minScore >= 0 && score.score < request_.minScore) ||
            (request_.maxScore >= 0 && score.score > request_.maxScore)) {
            return false;
        }
        result.stars = stars;
        result.trialRounds = trialRounds;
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
