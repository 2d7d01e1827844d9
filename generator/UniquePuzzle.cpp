#include "generator/UniquePuzzle.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "generator/AnalyserSettling.h"
#include "generator/CluePropagation.h"
#include "generator/DigitFill.h"
#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"
#include "generator/PlanRepairs.h"
#include "generator/ScorePolish.h"
#include "generator/ShapedPattern.h"
#include "generator/TrialClimb.h"
#include "model/board/StatusText.h"
#include "model/files/FileChecks.h"
#include "solver/counter/SolutionCounter.h"
#include "solver/score/DifficultyScore.h"

namespace tallix {
namespace {

// With this many cells or fewer left open by the clues, the counter shows where to repair.
constexpr int kOpenCellsForCounter = 40;
// On boards with this many white cells or fewer, it always does: it is quick there. Larger
// boards are repaired many cells at a time.
constexpr int kWhiteCellsForCounter = 150;
// Its budget of search nodes there.
constexpr std::int64_t kProbeNodes = 4000;
// SettleNear's radius when repairs are ranked on large boards.
constexpr int kEstimateRadius = 6;
// Repair rounds before a try is given up: this many, and one more per three white cells.
constexpr int kRounds = 150;
// Rounds without a new fewest count of open candidates before the open cells are refilled.
constexpr int kStalledRounds = 16;
// Changes the score polish may analyse, per white cell and at most.
constexpr int kPolishPerCell = 5;
constexpr int kMostPolish = 600;
// Changes the climb into a band of trial rounds may analyse, per white cell and at most.
constexpr int kClimbPerCell = 1;
constexpr int kMostClimb = 400;

// What a try aims at, easiest first: how the digits are steered (SteerSums steps per white
// cell, positive toward sums with few combinations) and what the repairs make the clues
// settle. Bound is about what the analyser's rules settle, so those puzzles need no trial
// step (one star) and their score is then polished into a score range; Exact asks for one
// solution only, and the analyser then mostly needs trial rounds (two stars or more).
struct Level {
    int steer;
    ClueReasoning reasoning;
};
constexpr Level kLevels[] = {
    {10, ClueReasoning::Bound}, {2, ClueReasoning::Bound}, {0, ClueReasoning::Bound},
    {-2, ClueReasoning::Bound}, {0, ClueReasoning::Exact}, {-2, ClueReasoning::Exact},
};
constexpr int kFirstExactLevel = 4;
// A large board to be solved without a trial step, or with few, needs more black cells than the
// published share: its clues must settle by the analyser's simpler rules, or nearly.
constexpr double kEasyLargeBlackShare = 0.36;
// The one-star puzzle a climb starts from settles with fewer: the climb only changes digits, so
// its boards stay nearer the published share (27%), at a little more time per try.
constexpr double kClimbLargeBlackShare = 0.32;
constexpr int kLastLevel = 5;

bool ScoreWanted(const GeneratorRequest& request) {
    return request.minScore >= 0 || request.maxScore >= 0;
}

// How a judged try missed the target.
enum class Verdict { Hit, TooEasy, TooHard, Failed };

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
        if (request_.pattern && FromGivenCluesAlone(result)) {
            result.seconds = Seconds();
            return result;
        }
        result.outcome = GeneratorOutcome::kOutOfTries;
        GeneratorRandom levelRandom(request_.seed ^ 0x5DEECE66Dull);
        int level = FirstLevel(levelRandom);
        for (int attempt = 0; attempt < request_.maxTries; ++attempt) {
            if (Cancelled()) {
                result.outcome = GeneratorOutcome::kCancelled;
                break;
            }
            if (request_.timeLimitSeconds > 0 && Seconds() > request_.timeLimitSeconds) {
                break;
            }
            result.tries = attempt + 1;
            currentTry_ = attempt + 1;
            Report();
            const Verdict verdict = Try(attempt, level, result);
            if (verdict == Verdict::Hit) {
                result.outcome = GeneratorOutcome::kMade;
                break;
            }
            if (Cancelled()) {
                result.outcome = GeneratorOutcome::kCancelled;
                break;
            }
            level = NextLevel(level, verdict);
        }
        result.repairs = repairs_;
        result.seconds = Seconds();
        // A try that made a unique puzzle and missed only the target is no fault of the pattern.
        if (request_.pattern && result.outcome == GeneratorOutcome::kOutOfTries && !madeUnique_) {
            PatternProblem& problem = result.patternProblem;
            problem.fault = PatternFault::kNoUniqueFill;
            problem.placed = lastOpen_ >= 0;
            problem.x = problem.placed ? lastOpen_ % request_.width : 0;
            problem.y = problem.placed ? lastOpen_ / request_.width : 0;
            problem.tries = result.tries;
        }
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

    // What the author's clues decide before any try: a pattern whose every run has its clue is
    // a puzzle already, which is counted and, with one solution, taken or refused as it is (no
    // try can change it); other given clues must have some digits that make them. True when
    // that ends the request (result says how).
    bool FromGivenCluesAlone(GeneratedPuzzle& result) {
        const Puzzle& pattern = *request_.pattern;
        PatternProblem& problem = result.patternProblem;
        problem.placed = false;
        result.outcome = GeneratorOutcome::kRefused;
        if (EveryRunGiven(pattern)) {
            CountOptions options;
            options.limit = 2;
            options.nonConsecutive = request_.nonConsecutive;
            options.cancel = cancel_;
            const SolutionCount count = CountSolutions(pattern, options);
            if (count.cancelled) {
                result.outcome = GeneratorOutcome::kCancelled;
                return true;
            }
            if (count.count == 0) {
                problem.fault = PatternFault::kGivensContradict;
            } else if (count.count >= 2) {
                problem.fault = PatternFault::kGivensAmbiguous;
                problem.placed = true;
                problem.x = count.differColumn;
                problem.y = count.differRow;
            } else {
                GridPlan plan = PlanFromPattern(pattern);
                for (int y = 1; y < plan.height; ++y) {
                    for (int x = 1; x < plan.width; ++x) {
                        if (!plan.Black(x, y)) {
                            plan.cells[plan.Index(x, y)] = count.first.digit[x][y];
                        }
                    }
                }
                TakeGivenPuzzle(plan, result);
            }
            result.error = PatternProblemText(problem);
            return true;
        }
        if (!AnyClueGiven(pattern)) {
            problem = PatternProblem();
            result.outcome = GeneratorOutcome::kOutOfTries;
            return false;
        }
        GridPlan plan = PlanFromPattern(pattern);
        GeneratorRandom random(request_.seed);
        if (TryFillDigits(plan, request_.nonConsecutive, DigitPreference::kEven, random) ==
            FillAnswer::NoFilling) {
            problem.fault = PatternFault::kGivensContradict;
            result.error = PatternProblemText(problem);
            return true;
        }
        problem = PatternProblem();
        result.outcome = GeneratorOutcome::kOutOfTries;
        return false;
    }

    // The one puzzle the author's clues make: made when it meets the target, else refused with
    // what it has.
    void TakeGivenPuzzle(const GridPlan& plan, GeneratedPuzzle& result) {
        auto puzzle = std::make_unique<Puzzle>();
        WritePuzzle(plan, *puzzle);
        const DifficultyScore score = ScoreDifficulty(*puzzle, request_.nonConsecutive, cancel_);
        if (score.cancelled) {
            result.outcome = GeneratorOutcome::kCancelled;
            return;
        }
        const int stars = StarCount(static_cast<std::int16_t>(score.trialRounds));
        const bool solved = score.status == Status::Solved;
        result.tries = 1;
        if (solved && AgainstTarget(stars, score.score) == Verdict::Hit) {
            result.outcome = GeneratorOutcome::kMade;
            result.stars = stars;
            result.trialRounds = score.trialRounds;
            result.score = score.score;
            result.puzzle = std::move(puzzle);
            return;
        }
        PatternProblem& problem = result.patternProblem;
        problem.fault = PatternFault::kGivensFixed;
        problem.solved = solved;
        problem.stars = stars;
        problem.score = score.score;
    }

    // Stars from two on need trial rounds; a score range picks by its middle (the published
    // puzzles' scores up to 80 mostly need none); without a target any easy level, as most
    // published puzzles are.
    int FirstLevel(GeneratorRandom& random) const {
        int level = random.Below(kFirstExactLevel);
        if (ScoreWanted(request_)) {
            const double middle = (request_.minScore + request_.maxScore) / 2;
            level = std::min(kFirstExactLevel, static_cast<int>(middle / 20));
        }
        return WithinStars(level);
    }

    // After a miss: a level easier or harder. A try given up aims easier too: the clues of an
    // easier level settle more, which a wide board with few black cells needs.
    int NextLevel(int level, Verdict verdict) const {
        if (verdict == Verdict::TooEasy) {
            ++level;
        } else {
            --level;
        }
        return WithinStars(level);
    }

    // The nearest level that can give the stars asked. A climb starts from a puzzle without a
    // trial step, as one star does.
    int WithinStars(int level) const {
        const bool easyStart = request_.stars == 1 || Climbs();
        const int lowest = request_.stars >= 2 && !easyStart ? kFirstExactLevel : 0;
        const int highest = easyStart ? kFirstExactLevel - 1 : kLastLevel;
        return std::clamp(level, lowest, highest);
    }

    // Large boards reach the middle stars by a climb (TrialClimb.h) from one star: whole
    // puzzles made there need 100 to 200 trial rounds, and seldom land in a band of six.
    bool Climbs() const {
        const int inner = (request_.width - 1) * (request_.height - 1);
        return request_.stars >= 2 && request_.stars <= 4 && inner >= kLargeBoardCells;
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

    Verdict Try(int attempt, int level, GeneratedPuzzle& result) {
        GeneratorRandom random(request_.seed ^ (0xD1B54A32D192ED03ull * (attempt + 1)));
        GridPlan plan = request_.pattern ? PlanFromPattern(*request_.pattern)
                                         : GridPlan(request_.width, request_.height);
        const bool small = (request_.width - 1) * (request_.height - 1) < kSmallBoardCells;
        // Within the published puzzles' spread for the size (their median is about 0.21 on the
        // largest boards, 0.27 on 12 x 12); repairs add a few more.
        const double blackShare =
            small ? 0.06 + 0.01 * random.Below(14) : 0.17 + 0.01 * random.Below(8);
        if (!request_.pattern && !MakePattern(plan, random, blackShare)) {
            return Verdict::Failed;
        }
        const bool large = plan.WhiteCount() > kWhiteCellsForCounter;
        if (!FillDigits(plan, request_.nonConsecutive, Preference(random, large), random)) {
            return Verdict::Failed;
        }
        SteerSums(plan, request_.nonConsecutive, kLevels[level].steer, random);
        // On large boards with the published share of black cells the clues seldom settle by the
        // analyser's simpler rules alone: there the repairs make the puzzle unique first, and only
        // a target that needs no trial step (one star, a score range) then repairs by the
        // analyser's own measure; any other puzzle is taken as the analyser solves it.
        const bool byRules = kLevels[level].reasoning != ClueReasoning::Exact &&
                             (!large || request_.stars == 1 || ScoreWanted(request_) || Climbs());
        reasoning_ = large && !byRules ? ClueReasoning::Exact : kLevels[level].reasoning;
        // Middle stars need fewer trial rounds than a board of the published share gives (100 to
        // 200): more black cells let the clues settle more. Where they climb, only the one-star
        // start needs them.
        const bool middleStars = request_.stars >= 2 && request_.stars <= 4;
        if (large && (byRules || middleStars)) {
            plan.mostBlackShare = Climbs() ? kClimbLargeBlackShare : kEasyLargeBlackShare;
        }
        PlanRepairs repairs(request_.nonConsecutive, request_.stars >= 3 ? 2 : 1, random);
        fixedByGivens_ = false;
        if (!MakeUnique(plan, random, repairs)) {
            return Verdict::Failed;
        }
        if (byRules && !fixedByGivens_) {
            if (!SolveByRules(plan, repairs)) {
                return Verdict::Failed;
            }
            const int white = plan.WhiteCount();
            if (ScoreWanted(request_)) {
                PolishScore(plan, request_.nonConsecutive, {request_.minScore, request_.maxScore},
                            std::min(kMostPolish, kPolishPerCell * white), random, cancel_);
            }
            if (Climbs()) {
                ClimbToTrialBand(plan, request_.nonConsecutive, TrialBandForStars(request_.stars),
                                 std::min(kMostClimb, kClimbPerCell * white), random, cancel_);
            }
        }
        auto puzzle = std::make_unique<Puzzle>();
        WritePuzzle(plan, *puzzle);
        const UniquenessAnswer count = counter_(*puzzle, request_.nonConsecutive, 2, cancel_);
        if (!count.complete || count.count != 1) {
            return Verdict::Failed;
        }
        return Judge(std::move(puzzle), result);
    }

    // Repairs until the clues settle every cell (by the try's reasoning), or, asking for one
    // solution only, the counter finds one where they leave a few open; false when the try is
    // given up. What the clues leave open is where the ambiguity lies, so on large boards a
    // round repairs several of those cells at once (far enough apart not to undo each other);
    // with few left, the counter's second solution shows exactly which cells to change. The
    // plan's digits stay a solution throughout.
    bool MakeUnique(GridPlan& plan, GeneratorRandom& random, PlanRepairs& repairs) {
        const bool nonConsecutive = request_.nonConsecutive;
        const ClueReasoning reasoning = reasoning_;
        const PlanRepairs::Measure measure = [&](const GridPlan& trial) {
            return SettleFromClues(trial, nonConsecutive, reasoning).spare;
        };
        ClueSettlement settled;
        const PlanRepairs::Estimate estimate = [&](const GridPlan& changed,
                                                   const GridPlan& before) {
            return SettleNear(changed, nonConsecutive, before, settled, kEstimateRadius, reasoning)
                .spare;
        };
        const int whiteAtStart = plan.WhiteCount();
        const bool large = whiteAtStart > kWhiteCellsForCounter;
        const int maxRounds = kRounds + whiteAtStart / 3;
        int fewestSpare = 9 * static_cast<int>(plan.cells.size());
        int stalled = 0;
        for (int round = 0; round < maxRounds; ++round) {
            if (Cancelled()) {
                return false;
            }
            settled = SettleFromClues(plan, nonConsecutive, reasoning);
            if (settled.open.empty()) {
                return true;
            }
            lastOpen_ = settled.open.front();
            stalled = settled.spare < fewestSpare ? 0 : stalled + 1;
            fewestSpare = std::min(fewestSpare, settled.spare);
            if (stalled >= kStalledRounds && Refill(plan, random, settled.open)) {
                stalled = 0;
                fewestSpare = 9 * static_cast<int>(plan.cells.size());
                continue;
            }
            std::vector<int> targets = settled.open;
            bool fromCounter = false;
            if (reasoning == ClueReasoning::Exact &&
                (static_cast<int>(settled.open.size()) <= kOpenCellsForCounter || !large)) {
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
            // No repair or refill may change a cell of the author's runs: when every cell left
            // open is one, the clues can settle no more, and only a count tells whether the
            // givens pin those cells down already.
            if (AllFrozen(plan, settled.open) && AllFrozen(plan, targets)) {
                fixedByGivens_ = Unique(plan);
                return fixedByGivens_;
            }
            Report();
            int made = 0;
            if (large && !fromCounter) {
                made = repairs.RepairFarApart(plan, targets, settled.spare, estimate, measure);
            }
            repairs_ += made > 0 ? made : repairs.BestRepair(plan, targets, measure);
        }
        return false;
    }

    static bool AllFrozen(const GridPlan& plan, const std::vector<int>& cells) {
        return std::all_of(cells.begin(), cells.end(), [&plan](int at) { return plan.Frozen(at); });
    }

    bool Unique(const GridPlan& plan) {
        auto puzzle = std::make_unique<Puzzle>();
        WritePuzzle(plan, *puzzle);
        const UniquenessAnswer count = counter_(*puzzle, request_.nonConsecutive, 2, cancel_);
        return count.complete && count.count == 1;
    }

    // The clues' settling stands in for the analyser's rules, which may still leave a cell or
    // two open: repairs there, measured by the analyser, until it solves the puzzle without a
    // trial step.
    bool SolveByRules(GridPlan& plan, PlanRepairs& repairs) {
        const bool nonConsecutive = request_.nonConsecutive;
        const PlanRepairs::Measure measure = [&](const GridPlan& trial) {
            return SettleByAnalyser(trial, nonConsecutive, cancel_).spare;
        };
        const int maxRounds = 20 + plan.WhiteCount() / 10;
        for (int round = 0; round < maxRounds; ++round) {
            const AnalyserSettlement settled = SettleByAnalyser(plan, nonConsecutive, cancel_);
            if (settled.Solved()) {
                return true;
            }
            if (Cancelled() || settled.open.empty()) {
                return false;
            }
            lastOpen_ = settled.open.front();
            Report();
            repairs_ += repairs.BestRepair(plan, settled.open, measure);
        }
        return false;
    }

    // New digits for the cells the clues leave open, the others kept: a larger step than a
    // repair, for when repairs stop helping.
    bool Refill(GridPlan& plan, GeneratorRandom& random, const std::vector<int>& open) {
        const GridPlan before = plan;
        for (int at : open) {
            if (!plan.Frozen(at)) {
                plan.cells[at] = GridPlan::kOpenCell;
            }
        }
        if (FillDigits(plan, request_.nonConsecutive, DigitPreference::kExtremes, random)) {
            return true;
        }
        plan = before;
        return false;
    }

    struct Probe {
        bool unique = false;
        std::vector<int> differing;  // cells where a second solution differs from the plan
    };
    // The counter, on a budget of nodes: a few open cells usually take it only a handful.
    Probe ProbeWithCounter(const GridPlan& plan) {
        auto puzzle = std::make_unique<Puzzle>();
        WritePuzzle(plan, *puzzle);
        std::atomic<bool> stop{false};
        CountOptions options;
        options.limit = 2;
        options.nonConsecutive = request_.nonConsecutive;
        options.cancel = &stop;
        options.progressInterval = 256;
        options.progress = [&](std::int64_t nodes) {
            if (nodes >= kProbeNodes || Cancelled()) {
                stop = true;
            }
        };
        const SolutionCount count = CountSolutions(*puzzle, options);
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

    // At the stars and score asked? One analysis gives both.
    Verdict Judge(std::unique_ptr<Puzzle> puzzle, GeneratedPuzzle& result) {
        const DifficultyScore score = ScoreDifficulty(*puzzle, request_.nonConsecutive, cancel_);
        if (score.cancelled || score.status != Status::Solved) {
            return Verdict::Failed;
        }
        madeUnique_ = true;
        const int stars = StarCount(static_cast<std::int16_t>(score.trialRounds));
        const Verdict verdict = AgainstTarget(stars, score.score);
        if (verdict != Verdict::Hit) {
            return verdict;
        }
        result.stars = stars;
        result.trialRounds = score.trialRounds;
        result.score = score.score;
        result.puzzle = std::move(puzzle);
        return Verdict::Hit;
    }

    Verdict AgainstTarget(int stars, double score) const {
        if ((request_.stars != 0 && stars < request_.stars) ||
            (request_.minScore >= 0 && score < request_.minScore)) {
            return Verdict::TooEasy;
        }
        if ((request_.stars != 0 && stars > request_.stars) ||
            (request_.maxScore >= 0 && score > request_.maxScore)) {
            return Verdict::TooHard;
        }
        return Verdict::Hit;
    }

    const GeneratorRequest& request_;
    const std::atomic<bool>* cancel_;
    const GeneratorProgressCallback& progress_;
    SolutionCounter counter_;
    std::chrono::steady_clock::time_point start_;
    int repairs_ = 0;
    int currentTry_ = 0;
    int lastOpen_ = -1;        // a cell the last try left open
    bool madeUnique_ = false;  // some try made a puzzle with one solution the analyser solves
    // The try's open cells all lie in the author's runs and the givens already pin them down.
    bool fixedByGivens_ = false;
    ClueReasoning reasoning_ = ClueReasoning::Exact;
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

GeneratedPuzzle GenerateUniquePuzzle(const GeneratorRequest& asked, const std::atomic<bool>* cancel,
                                     const GeneratorProgressCallback& progress) {
    GeneratorRequest request = asked;
    GeneratedPuzzle result;
    if (request.pattern) {
        request.width = request.pattern->width;
        request.height = request.pattern->height;
    }
    result.error = GeneratorRequestProblem(request);
    if (result.error.empty() && request.pattern) {
        result.patternProblem = FindPatternProblem(*request.pattern);
        result.error = PatternProblemText(result.patternProblem);
    }
    if (!result.error.empty()) {
        result.outcome = GeneratorOutcome::kRefused;
        return result;
    }
    return Generation(request, cancel, progress).Run();
}

}  // namespace tallix
