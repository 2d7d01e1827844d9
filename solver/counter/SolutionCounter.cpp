#include "solver/counter/SolutionCounter.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include "solver/counter/CounterBoard.h"
#include "solver/counter/PlainSatSide.h"
#include "solver/counter/SatRace.h"
#include "solver/counter/SatSolutions.h"
#include "solver/runs/DigitSetTables.h"
#include "solver/runs/RunSupport.h"

namespace tallix {
namespace {

class CounterSearch {
  public:
    CounterSearch(const CountOptions& options, SolutionCount& result)
        : options_(options),
          result_(result),
          nonConsecutive_(options.nonConsecutive),
          limit_(options.limit < 1 ? 1 : options.limit) {}

    // The nodes after which the plain SAT solver races the search (the hand-over), and after
    // which the search probes and, past a second window, goes on in the SAT engine: the work
    // allowed over the board's size. With the non-consecutive rule, a search that has not ended
    // by an eighth of that work is one that restarts keep failing on, and the SAT engine needs
    // its time more.
    void SetHandOver() {
        if (options_.satAfterWork >= 0 && SatEngineAvailable()) {
            const std::int64_t work = nonConsecutive_
                                          ? options_.satAfterWork / kNonConsecutiveWorkShare
                                          : options_.satAfterWork;
            const std::int64_t budget = work / std::max(board_.cellCount, 1);
            raceAtNodes_ = budget;
            handOverNodes_ = budget * (1 + (nonConsecutive_ ? kOwnShareNonConsecutive : kOwnShare));
            probedSearchNodes_ = kProbedSearchShare * budget;
        }
    }

    // Reads the board; false when it is not a puzzle (the fault is in the result).
    bool Build(const Puzzle& state) {
        result_.wellFormed = BuildCounterBoard(state, nonConsecutive_, board_);
        return result_.wellFormed.ok();
    }

    void Run() {
        if (StartDomains() && PropagateAtStart()) {
            int rootMark = trailSize_;
            std::memcpy(unprobed_, domain_, sizeof(domain_[0]) * board_.cellCount);
            bool probed = false;
            // Runs of the search with a growing node budget. A run that ends within its budget
            // has searched everything and its count is exact; one that meets its budget is
            // dropped, keeping the solutions it found and the run weights it learnt, and the
            // next run starts over with a budget larger by a fifth. Frequent restarts with
            // random digits escape the early wrong turns that leave a large board's search
            // stuck in a dead subtree; the slowly growing budget keeps the search complete.
            for (std::int64_t budget = kFirstBudget;; budget += budget / 5) {
                budget_ = std::min(budget, handOverNodes_ - result_.nodes);
                runNodes_ = 0;
                runSolutions_ = 0;
                overBudget_ = false;
                Search();
                Undo(rootMark);
                mostInARun_ = std::max(mostInARun_, runSolutions_);
                if (result_.cancelled || result_.count >= limit_ || !overBudget_) {
                    break;
                }
                if (result_.nodes >= handOverNodes_ && !probed) {
                    if (race_ == nullptr) {
                        StartRace();
                    }
                    // Before the hand-over the candidates are narrowed by probing, and the
                    // search gets a second window from there: on tight boards (unique ones
                    // above all) probing leaves so little that the search ends in it.
                    probed = true;
                    std::memcpy(unprobed_, domain_, sizeof(domain_[0]) * board_.cellCount);
                    if (!ProbeDigits()) {
                        runSolutions_ = 0;
                        overBudget_ = false;
                        break;  // no solution at all
                    }
                    if (result_.cancelled) {
                        break;
                    }
                    rootMark = trailSize_;
                    handOverNodes_ = result_.nodes + probedSearchNodes_;
                    budget = kFirstBudget;
                } else if (result_.nodes >= handOverNodes_) {
                    CountWithSat();
                    break;
                }
            }
            if (!result_.cancelled && !overBudget_ && runSolutions_ > result_.count) {
                result_.count = runSolutions_;  // beyond the two kept, counted by the last run
            }
            // Stopped early: the solutions one run finds all differ (each branch splits the
            // digits of a cell), so the most any run found is proven, if not the whole count.
            if (result_.cancelled) {
                result_.count = std::max(result_.count, std::min(mostInARun_, limit_));
            }
            if (race_ != nullptr) {
                SettleRace();
            }
        }
        result_.complete = !result_.cancelled;
    }

  private:
    struct TrailEntry {
        std::uint16_t cell;
        std::uint16_t domain;
    };
    static constexpr int kMaxCells = CounterBoard::kMaxCells;
    static constexpr int kMaxRuns = CounterBoard::kMaxRuns;

    static constexpr std::int64_t kFirstBudget = 100;
    static constexpr std::int64_t kNonConsecutiveWorkShare = 8;
    // The search's second window, after probing, in hand-over budgets.
    static constexpr std::int64_t kProbedSearchShare = 4;
    // The counter's own search past the hand-over, racing the plain SAT solver, in hand-over
    // budgets; then it probes. The open plain boards it finishes need up to 37.
    static constexpr std::int64_t kOwnShare = 64;
    static constexpr std::int64_t kOwnShareNonConsecutive = 32;
    // The race's exchange rate: a SAT solver's conflict against the counter's work (nodes times
    // white cells), each about the same CPU time on the boards that reach the hand-over.
    static constexpr std::int64_t kUnitsPerConflict = 4500;
    static constexpr std::int64_t kNever = INT64_MAX / 2;

    // Every cell starts with the digits of the combinations of both its runs, which is what
    // revising each run on full candidates would leave; then only the runs where a cell holds
    // less than its run's combinations allow (and, with the non-consecutive rule, the cells
    // that ban digits of their neighbours) are queued. False when a cell is left with nothing,
    // or when the across and down clues add up to different totals: that is what a single
    // mistyped clue shows, and no run on its own sees it, so the search would have to try every
    // filling of the board to find that none fits.
    bool StartDomains() {
        if (board_.acrossTotal != board_.downTotal) {
            return false;
        }
        const auto& digits = digitsets::kTables.combinationDigits;
        for (int r = 0; r < board_.runCount; ++r) {
            const CounterBoard::Run& run = board_.runs[r];
            runDigits_[r] = digits[run.length][run.sum];
            weight_[r] = 1;
        }
        for (int i = 0; i < board_.cellCount; ++i) {
            const int across = board_.runOf[i][0];
            const int down = board_.runOf[i][1];
            cellWeight_[i] = 2;
            const unsigned domain = runDigits_[across] & runDigits_[down];
            if (domain == 0) {
                return false;
            }
            domain_[i] = static_cast<std::uint16_t>(domain);
            if (domain != runDigits_[across]) {
                EnqueueRun(across);
            }
            if (domain != runDigits_[down]) {
                EnqueueRun(down);
            }
            if (nonConsecutive_ && tables_.nonConsecutiveBan[domain] != 0) {
                cellQueued_[i] = true;
                cellQueue_[cellQueueSize_++] = static_cast<std::uint16_t>(i);
            }
        }
        return true;
    }

    bool Stopped() const {
        return result_.count >= limit_ || runSolutions_ >= limit_ || result_.cancelled ||
               overBudget_;
    }

    // One node per pass of the loop: choose a cell, try one of its candidates below, then go on
    // here with that candidate removed.
    void Search() {
        while (true) {
            if (options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed)) {
                result_.cancelled = true;
                return;
            }
            ++result_.nodes;
            if (race_ == nullptr) {
                if (result_.nodes > raceAtNodes_) {
                    StartRace();
                }
            } else if (race_->Tick(0, RaceClock(), result_.nodes)) {
                result_.cancelled = true;  // lost the race, or a cancel
                return;
            }
            if (++runNodes_ > budget_) {
                overBudget_ = true;
                return;
            }
            if (options_.progress && result_.nodes % options_.progressInterval == 0) {
                options_.progress(result_.nodes + otherTicks_);
            }
            const int cell = ChooseCell();
            if (cell < 0) {
                RecordSolution();
                return;
            }
            const unsigned digit = PickDigit(domain_[cell]);
            const int mark = trailSize_;
            if (Narrow(cell, digit, -1) && Propagate()) {
                Search();
            }
            Undo(mark);
            if (Stopped()) {
                return;
            }
            if (!Narrow(cell, domain_[cell] & ~digit, -1) || !Propagate()) {
                return;  // the caller undoes what this level narrowed
            }
        }
    }

    // The open cell with the fewest candidates per unit of weight of its two runs (a run's
    // weight counts the dead ends it caused), the first in board order among equals; -1 when
    // every cell holds one digit.
    int ChooseCell() const {
        int best = -1;
        std::uint64_t bestCount = 10;
        std::uint64_t bestWeight = 1;
        for (int i = 0; i < board_.cellCount; ++i) {
            const int count = DigitCount(domain_[i]);
            if (count < 2) {
                continue;
            }
            const std::uint64_t weight = cellWeight_[i];
            if (static_cast<std::uint64_t>(count) * bestWeight < bestCount * weight) {
                best = i;
                bestCount = static_cast<std::uint64_t>(count);
                bestWeight = weight;
            }
        }
        return best;
    }

    // A candidate picked at random (a fixed sequence, so counts and solutions repeat exactly):
    // on boards with many solutions a fixed order keeps leading into the same dead ends.
    unsigned PickDigit(unsigned domain) {
        random_ ^= random_ << 13;
        random_ ^= random_ >> 17;
        random_ ^= random_ << 5;
        int skip = static_cast<int>(random_ % static_cast<std::uint32_t>(DigitCount(domain)));
        while (skip-- > 0) {
            domain &= domain - 1;
        }
        return domain & (0u - domain);
    }

    // Counts a solution of this run; keeps the first two different ones over all runs. A later
    // run may meet again a solution an earlier run found.
    void RecordSolution() {
        ++runSolutions_;
        std::uint8_t* digits = result_.count == 0 ? firstDigits_ : secondDigits_;
        if (result_.count >= 2) {
            return;
        }
        for (int i = 0; i < board_.cellCount; ++i) {
            digits[i] = static_cast<std::uint8_t>(LowestDigit(domain_[i]));
        }
        if (result_.count == 1 && std::memcmp(firstDigits_, secondDigits_, board_.cellCount) == 0) {
            return;
        }
        ShowSolution(digits, result_.count == 0 ? result_.first : result_.second);
        ++result_.count;
    }

    void ShowSolution(const std::uint8_t* digits, SolutionGrid& grid) const {
        for (int i = 0; i < board_.cellCount; ++i) {
            grid.digit[board_.column[i]][board_.row[i]] = static_cast<std::int8_t>(digits[i]);
        }
    }

    // The rest of the count by the SAT engine, from the candidates of SatCandidates: the
    // solutions kept so far are ruled out, and each one it finds is then ruled out too, so all
    // differ and the count stays exact. The engine asks at short intervals whether to stop; each
    // time counts as a node, for the cancel flag and the progress.
    void CountWithSat() {
        SatSolutions sat(board_, SatCandidates(), SatSetting::kCandidatesInRounds);
        if (result_.count >= 1) {
            sat.Exclude(firstDigits_);
        }
        if (result_.count >= 2) {
            sat.Exclude(secondDigits_);
        }
        const std::int64_t start = RaceClock();
        const std::function<bool(std::int64_t)> stop = [this, start](std::int64_t conflicts) {
            return StopAsked(1, start + conflicts * kUnitsPerConflict);
        };
        int found = result_.count;
        while (found < limit_) {
            std::uint8_t* digits = found == 0 ? firstDigits_ : secondDigits_;
            const SatAnswer answer = sat.Next(digits, stop);
            if (answer != SatAnswer::kFound) {
                break;  // none left: the count is exact; or stopped: cancelled is set
            }
            if (found < 2) {
                ShowSolution(digits, found == 0 ? result_.first : result_.second);
            }
            sat.Exclude(digits);
            ++found;
        }
        result_.count = found;
        satEndClock_ = start + sat.Conflicts() * kUnitsPerConflict;
    }

    // The race's clock on this side outside the SAT engine: the work since the race began.
    std::int64_t RaceClock() const { return (result_.nodes - raceFromNodes_) * board_.cellCount; }

    // At the hand-over: the plain SAT solver starts on a second thread from the root's
    // candidates and the solutions kept so far, racing this search (SatRace.h).
    void StartRace() {
        SatRacePace pace;
        pace.stride *= kUnitsPerConflict;
        pace.delay[0] = options_.raceDelay[0];
        pace.delay[1] = options_.raceDelay[1];
        raceStop_ = [this](std::int64_t ticks) {
            const std::int64_t interval = options_.progressInterval;
            const std::int64_t before = (result_.nodes + otherTicks_) / interval;
            otherTicks_ += ticks;
            if (options_.progress && (result_.nodes + otherTicks_) / interval != before) {
                options_.progress(result_.nodes + otherTicks_);
            }
            return options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed);
        };
        race_ = std::make_unique<SatRace>(raceStop_, pace);
        raceFromNodes_ = result_.nodes;
        plainSide_ =
            std::make_unique<PlainSatSide>(board_, unprobed_, limit_, std::min(result_.count, 2),
                                           firstDigits_, secondDigits_, *race_, kUnitsPerConflict);
    }

    // This side ended: the answer given at the smaller clock is taken (this one's on a tie).
    // The nodes are this side's when it answered, else both sides' up to the plain solver's
    // answer (SatRace::Nodes); so the answer and the nodes depend on the board alone.
    void SettleRace() {
        const bool answered = !result_.cancelled;
        race_->Finish(0, answered, satEndClock_ >= 0 ? satEndClock_ : RaceClock(), result_.nodes);
        race_->AwaitSideOne();
        plainSide_->Join();
        const int winner = race_->Winner();
        const bool cancelled = race_->ReportRest() || winner < 0;
        const PlainSatSide& side = *plainSide_;
        if (winner == 1) {
            result_.nodes = race_->Nodes(0) + race_->Nodes(1);
        } else if (cancelled) {
            result_.nodes += otherTicks_;
        }
        if (cancelled || winner == 1) {
            result_.cancelled = cancelled;
            // Stopped: what either side proved (all solutions either found differ).
            if (!cancelled || side.Count() > result_.count) {
                result_.count = side.Count();
                for (int k = 0; k < std::min(side.Count(), 2); ++k) {
                    ShowSolution(side.Filling(k), k == 0 ? result_.first : result_.second);
                }
            }
        }
        plainSide_.reset();
        race_.reset();
    }

    // The candidates the SAT engine starts from: the probed ones when probing removed at least a
    // quarter of the open candidates, else those before probing. A SAT solver's time to a
    // filling swings by tens with any change of its clauses, so a few removed digits (3% on
    // open boards with many solutions) are a draw, not a gain; on tight boards probing halves
    // the candidates and the engine's work with them.
    const std::uint16_t* SatCandidates() const {
        int before = 0;
        int after = 0;
        for (int i = 0; i < board_.cellCount; ++i) {
            if (DigitCount(unprobed_[i]) > 1) {
                before += DigitCount(unprobed_[i]);
                after += DigitCount(domain_[i]) > 1 ? DigitCount(domain_[i]) : 0;
            }
        }
        return 4 * (before - after) >= before ? domain_ : unprobed_;
    }

    // A check for a stop outside the search, after `nodes` more nodes (a probe, or the SAT
    // engine's checks for a stop), counted for the progress one report at a time, so a cancel
    // raised by a report stops the count at the node it was raised at.
    bool StopAsked(std::int64_t nodes = 1, std::int64_t clock = -1) {
        const std::int64_t interval = options_.progressInterval;
        do {
            if (options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed)) {
                result_.cancelled = true;
                return true;
            }
            const std::int64_t step = std::min(nodes, interval - result_.nodes % interval);
            result_.nodes += step;
            nodes -= step;
            if (step > 0 && options_.progress && result_.nodes % interval == 0) {
                options_.progress(result_.nodes + otherTicks_);
            }
        } while (nodes > 0);
        if (race_ != nullptr && race_->Tick(0, clock >= 0 ? clock : RaceClock(), result_.nodes)) {
            result_.cancelled = true;  // lost the race, or a cancel
            return true;
        }
        return false;
    }

    // Failed digits, at the hand-over: each candidate of each open cell is tried with the
    // propagation alone, and one that meets a dead end is removed, until a pass removes nothing
    // (at most a few passes of cells x digits propagations, each probe a node). The SAT engine
    // never sees the run reasoning behind those removals; on tight boards they halve the
    // candidates. Only digits in no solution go, so the solutions kept stay within the
    // candidates. False when no solution is left at all.
    bool ProbeDigits() {
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = 0; i < board_.cellCount; ++i) {
                for (unsigned rest = domain_[i]; rest != 0 && DigitCount(domain_[i]) > 1;
                     rest &= rest - 1) {
                    const unsigned digit = rest & (0u - rest);
                    if ((domain_[i] & digit) == 0) {
                        continue;  // gone since the pass began
                    }
                    if (StopAsked()) {
                        return true;
                    }
                    const int mark = trailSize_;
                    const bool fits = Narrow(i, digit, -1) && Propagate();
                    Undo(mark);
                    if (!fits) {
                        if (!Narrow(i, domain_[i] & ~digit, -1) || !Propagate()) {
                            return false;
                        }
                        changed = true;
                    }
                }
            }
        }
        return true;
    }

    // Sets the candidates of a cell to `domain` (a subset of the present ones), with its trail
    // entry, and queues what depends on it except the run `from`. False when nothing is left.
    bool Narrow(int cell, unsigned domain, int from) {
        if (domain == 0) {
            return false;
        }
        if (domain == domain_[cell]) {
            return true;
        }
        trail_[trailSize_++] = TrailEntry{static_cast<std::uint16_t>(cell), domain_[cell]};
        domain_[cell] = static_cast<std::uint16_t>(domain);
        for (int r : board_.runOf[cell]) {
            if (r != from) {
                EnqueueRun(r);
            }
        }
        if (nonConsecutive_ && !cellQueued_[cell]) {
            cellQueued_[cell] = true;
            cellQueue_[cellQueueSize_++] = static_cast<std::uint16_t>(cell);
        }
        return true;
    }

    void Undo(int mark) {
        while (trailSize_ > mark) {
            const TrailEntry& entry = trail_[--trailSize_];
            domain_[entry.cell] = entry.domain;
        }
    }

    void EnqueueRun(int run) {
        if (runQueued_[run]) {
            return;
        }
        runQueued_[run] = true;
        if (starting_) {
            const int length = board_.runs[run].length;
            nextWaiting_[run] = waitingHead_[length];
            waitingHead_[length] = static_cast<std::int16_t>(run);
            waitingLengths_ |= 1u << length;
        } else {
            runQueue_[runQueueSize_++] = static_cast<std::uint16_t>(run);
        }
    }

    // The propagation at the start, before any choice: its outcome does not depend on the order
    // (nothing is chosen yet, and a dead end here means no solution), so the shortest waiting
    // run goes first: short runs are cheap to revise and narrow the cells of the long ones before
    // those are revised, mostly once. Ends the start.
    bool PropagateAtStart() {
        bool ok = true;
        while (ok && (waitingLengths_ != 0 || cellQueueSize_ > 0)) {
            if (cellQueueSize_ > 0) {
                const int cell = cellQueue_[--cellQueueSize_];
                cellQueued_[cell] = false;
                ok = ReviseNeighbours(cell);
                continue;
            }
            const int length = __builtin_ctz(waitingLengths_);
            const int run = waitingHead_[length];
            waitingHead_[length] = nextWaiting_[run];
            if (waitingHead_[length] < 0) {
                waitingLengths_ &= ~(1u << length);
            }
            runQueued_[run] = false;
            ok = ReviseRun(run);
        }
        starting_ = false;
        return ok;
    }

    bool Propagate() {
        while (runQueueSize_ > 0 || cellQueueSize_ > 0) {
            bool ok;
            if (cellQueueSize_ > 0) {
                const int cell = cellQueue_[--cellQueueSize_];
                cellQueued_[cell] = false;
                ok = ReviseNeighbours(cell);
            } else {
                const int run = runQueue_[--runQueueSize_];
                runQueued_[run] = false;
                ok = ReviseRun(run);
                if (!ok) {
                    Blame(run);
                }
            }
            if (!ok) {
                ClearQueues();
                return false;
            }
        }
        return true;
    }

    // A dead end met in the run: its weight grows, and with it that of its cells' two runs
    // together, which ChooseCell reads for every cell at every node.
    void Blame(int run) {
        ++weight_[run];
        const CounterBoard::Run& info = board_.runs[run];
        for (int k = 0; k < info.length; ++k) {
            ++cellWeight_[board_.runCells[info.firstCell + k]];
        }
    }

    void ClearQueues() {
        while (runQueueSize_ > 0) {
            runQueued_[runQueue_[--runQueueSize_]] = false;
        }
        while (cellQueueSize_ > 0) {
            cellQueued_[cellQueue_[--cellQueueSize_]] = false;
        }
    }

    bool ReviseNeighbours(int cell) {
        const unsigned ban = tables_.nonConsecutiveBan[domain_[cell]];
        if (ban == 0) {
            return true;
        }
        for (int k = 0; k < board_.neighbourCount[cell]; ++k) {
            const int other = board_.neighbours[cell][k];
            if ((domain_[other] & ban) != 0 && !Narrow(other, domain_[other] & ~ban, -1)) {
                Blame(board_.runOf[other][0]);
                Blame(board_.runOf[other][1]);
                return false;
            }
        }
        return true;
    }

    // Keeps in every cell of the run exactly the candidates that occur in some filling of the
    // whole run (distinct digits, the clue's sum, each from its cell's candidates).
    bool ReviseRun(int run) {
        const CounterBoard::Run& info = board_.runs[run];
        const int length = info.length;
        const std::uint16_t* cells = &board_.runCells[info.firstCell];
        unsigned candidates[9];
        unsigned support[9];
        for (int k = 0; k < length; ++k) {
            candidates[k] = domain_[cells[k]];
        }
        if (!RunSupport(candidates, length, info.sum, support)) {
            return false;
        }
        for (int k = 0; k < length; ++k) {
            if (!Narrow(cells[k], support[k], run)) {
                return false;
            }
        }
        return true;
    }

    const CountOptions& options_;
    SolutionCount& result_;
    const digitsets::Tables& tables_ = digitsets::kTables;
    const bool nonConsecutive_;
    const int limit_;
    CounterBoard board_;
    std::uint16_t domain_[kMaxCells];
    // Left uninitialised (a count starts by writing what it reads): only the flags are cleared.
    // Each cell's mask shrinks at most eight times along one path.
    TrailEntry trail_[9 * kMaxCells];
    int trailSize_ = 0;
    std::uint16_t runQueue_[kMaxRuns];
    bool runQueued_[kMaxRuns] = {};
    int runQueueSize_ = 0;
    // At the start, the queued runs by length: a stack per length, linked through nextWaiting_.
    bool starting_ = true;
    std::int16_t waitingHead_[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int16_t nextWaiting_[kMaxRuns];
    unsigned waitingLengths_ = 0;
    std::uint16_t cellQueue_[kMaxCells];
    bool cellQueued_[kMaxCells] = {};
    int cellQueueSize_ = 0;
    std::uint32_t weight_[kMaxRuns];
    std::uint32_t cellWeight_[kMaxCells];  // the weights of each cell's two runs added up
    std::uint16_t runDigits_[kMaxRuns];    // the digits of the combinations of each run
    std::uint8_t firstDigits_[kMaxCells];
    std::uint8_t secondDigits_[kMaxCells];
    std::int64_t budget_ = 0;
    std::int64_t handOverNodes_ = kNever;
    // The race past the hand-over (StartRace): its start, this side's clock where the SAT
    // engine answered (-1: it did not), the plain solver's checks for a stop so far.
    std::int64_t raceAtNodes_ = kNever;
    std::int64_t raceFromNodes_ = 0;
    std::int64_t satEndClock_ = -1;
    std::int64_t otherTicks_ = 0;
    std::function<bool(std::int64_t)> raceStop_;
    std::unique_ptr<SatRace> race_;
    std::unique_ptr<PlainSatSide> plainSide_;
    std::int64_t probedSearchNodes_ = 0;
    std::uint16_t unprobed_[kMaxCells];  // the candidates at the root before probing
    int mostInARun_ = 0;                 // the most solutions a run of the search found
    std::int64_t runNodes_ = 0;
    int runSolutions_ = 0;
    bool overBudget_ = false;
    std::uint32_t random_ = 0x9E3779B9u;
};

void FindDifference(SolutionCount& result) {
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            if (result.first.digit[x][y] != result.second.digit[x][y]) {
                result.differColumn = x;
                result.differRow = y;
                result.differFirst = result.first.digit[x][y];
                result.differSecond = result.second.digit[x][y];
                return;
            }
        }
    }
}

}  // namespace

SolutionCount CountSolutions(const Puzzle& state, const CountOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    SolutionCount result;
    auto search = std::make_unique<CounterSearch>(options, result);
    if (search->Build(state)) {
        search->SetHandOver();
        search->Run();
        if (result.count >= 2) {
            FindDifference(result);
        }
    } else {
        result.complete = true;
    }
    result.microseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    return result;
}

}  // namespace tallix
