#include "generator/CluePropagation.h"

#include <algorithm>
#include <cstdlib>

#include "solver/analyser/PairBoundRules.h"
#include "solver/runs/DigitSetTables.h"
#include "solver/runs/RunSupport.h"

namespace tallix {
namespace {

struct ClueRun {
    int first = 0;  // into Propagator::runCells_
    int length = 0;
    int sum = 0;
};

class Propagator {
  public:
    Propagator(const GridPlan& plan, bool nonConsecutive, ClueReasoning reasoning)
        : plan_(plan),
          nonConsecutive_(nonConsecutive),
          reasoning_(reasoning),
          tables_(digitsets::kTables),
          runOf_(plan.cells.size() * 2, -1) {
        for (const Direction direction : kRunDirections) {
            const RunStep step = StepAlong(direction);
            ForEachRunStart(plan, direction, [&](int x, int y) {
                ClueRun run;
                run.first = static_cast<int>(runCells_.size());
                for (int cx = x, cy = y; !plan.Black(cx, cy); cx += step.dx, cy += step.dy) {
                    const int at = plan.Index(cx, cy);
                    runCells_.push_back(at);
                    RunOf(at, direction) = static_cast<int>(runs_.size());
                    run.sum += plan.cells[at];
                    ++run.length;
                }
                runs_.push_back(run);
                return false;
            });
        }
    }

    // fresh: the cells that start with every digit (all when null); the others start with
    // their candidates in `kept`.
    ClueSettlement Settle(const std::vector<bool>* fresh, const ClueSettlement* kept) {
        ClueSettlement result;
        result.candidates.assign(plan_.cells.size(), 0);
        domain_ = &result.candidates;
        queued_.assign(runs_.size(), false);
        for (std::size_t at = 0; at < plan_.cells.size(); ++at) {
            if (plan_.cells[at] == GridPlan::kBlackCell) {
                continue;
            }
            if (fresh != nullptr && !(*fresh)[at]) {
                (*domain_)[at] = kept->candidates[at];
                continue;
            }
            (*domain_)[at] = digitsets::kAll;
            for (const Direction direction : kRunDirections) {
                const int r = RunOf(static_cast<int>(at), direction);
                if (!queued_[r]) {
                    queued_[r] = true;
                    queue_.push_back(r);
                }
            }
            if (nonConsecutive_ && fresh != nullptr) {
                QueueNeighbours(static_cast<int>(at));
            }
        }
        while (!queue_.empty() || !cellQueue_.empty()) {
            if (!cellQueue_.empty()) {
                const int at = cellQueue_.back();
                cellQueue_.pop_back();
                ReviseNeighbours(at);
                continue;
            }
            const int r = queue_.back();
            queue_.pop_back();
            queued_[r] = false;
            if (reasoning_ == ClueReasoning::Exact) {
                ReviseRun(r);
            } else {
                ReviseRunByLookup(r);
            }
        }
        for (std::size_t at = 0; at < plan_.cells.size(); ++at) {
            const int count = DigitCount(result.candidates[at]);
            if (count > 1) {
                result.open.push_back(static_cast<int>(at));
                result.spare += count - 1;
            }
        }
        return result;
    }

  private:
    // The plan's digits are a solution, so no cell ever loses its last candidate.
    void Narrow(int at, DigitMask mask) {
        DigitMask& domain = (*domain_)[at];
        if ((domain & mask) == domain) {
            return;
        }
        domain = static_cast<DigitMask>(domain & mask);
        for (const Direction direction : kRunDirections) {
            const int r = RunOf(at, direction);
            if (r >= 0 && !queued_[r]) {
                queued_[r] = true;
                queue_.push_back(r);
            }
        }
        if (nonConsecutive_) {
            cellQueue_.push_back(at);
        }
    }

    // The run of a white cell in a direction ([2 * cell + slot]).
    int& RunOf(int at, Direction direction) { return runOf_[2 * at + DirectionSlot(direction)]; }

    // Kept neighbours of a fresh cell pass their bans on to it.
    void QueueNeighbours(int at) {
        ForEachWhiteNeighbour(plan_, at, [this](int next) { cellQueue_.push_back(next); });
    }

    // Non-consecutive: the neighbours lose the digits every candidate of the cell touches (the
    // weaker reasonings: the digits a settled cell touches).
    void ReviseNeighbours(int at) {
        const DigitMask domain = (*domain_)[at];
        if (reasoning_ != ClueReasoning::Exact && (domain & (domain - 1)) != 0) {
            return;
        }
        const DigitMask ban = tables_.nonConsecutiveBan[domain];
        if (ban == 0) {
            return;
        }
        const DigitMask keep = static_cast<DigitMask>(~ban & digitsets::kAll);
        ForEachWhiteNeighbour(plan_, at, [this, keep](int next) { Narrow(next, keep); });
    }

    // Each cell of the run keeps the digits that some filling of the whole run puts there.
    void ReviseRun(int r) {
        const ClueRun& run = runs_[r];
        unsigned candidates[9];
        unsigned support[9];
        for (int k = 0; k < run.length; ++k) {
            candidates[k] = (*domain_)[runCells_[run.first + k]];
        }
        if (!RunSupport(candidates, run.length, run.sum, support)) {
            for (int k = 0; k < run.length; ++k) {
                support[k] = 0;
            }
        }
        for (int k = 0; k < run.length; ++k) {
            Narrow(runCells_[run.first + k], static_cast<DigitMask>(support[k]));
        }
    }

    // The lookup (and the bound): what the run has left once its settled cells are taken off.
    void ReviseRunByLookup(int r) {
        const ClueRun& run = runs_[r];
        int sum = run.sum;
        int open = 0;
        DigitMask settled = 0;
        int lowest = 0;
        int highest = 0;
        for (int k = 0; k < run.length; ++k) {
            const DigitMask domain = (*domain_)[runCells_[run.first + k]];
            if (domain == 0) {
                sum -= kEmptyCellTakesOff;
                continue;
            }
            if ((domain & (domain - 1)) == 0) {
                sum -= LowestDigit(domain);
                settled = static_cast<DigitMask>(settled | domain);
                continue;
            }
            ++open;
            lowest += LowestDigit(domain);
            highest += HighestDigit(domain);
        }
        if (open == 0) {
            return;
        }
        const DigitMask lookup =
            static_cast<DigitMask>(digitsets::CombinationDigits(open, sum) & ~settled);
        const bool bound = reasoning_ == ClueReasoning::Bound && BoundRuleVisits(open);
        for (int k = 0; k < run.length; ++k) {
            const int at = runCells_[run.first + k];
            const DigitMask domain = (*domain_)[at];
            if ((domain & (domain - 1)) == 0) {
                continue;
            }
            DigitMask keep = lookup;
            if (bound) {
                const int othersLowest = lowest - LowestDigit(domain);
                const int othersHighest = highest - HighestDigit(domain);
                keep = static_cast<DigitMask>(keep & BoundDigits(sum, othersLowest, othersHighest));
            }
            Narrow(at, keep);
        }
    }

    // What a cell left without candidates takes off its run's sum. Only an estimate's kept
    // cells, which leant on the old clues, get there; the value spoils the run's lookup, and
    // the puzzles each seed gives depend on it.
    static constexpr int kEmptyCellTakesOff = 33;

    const GridPlan& plan_;
    bool nonConsecutive_;
    ClueReasoning reasoning_;
    const digitsets::Tables& tables_;
    std::vector<ClueRun> runs_;
    std::vector<int> runCells_;
    std::vector<int> runOf_;  // RunOf
    std::vector<DigitMask>* domain_ = nullptr;
    std::vector<int> queue_;  // runs to revise
    std::vector<bool> queued_;
    std::vector<int> cellQueue_;  // non-consecutive: cells whose neighbours to revise
};

}  // namespace

ClueSettlement SettleFromClues(const GridPlan& plan, bool nonConsecutive, ClueReasoning reasoning) {
    return Propagator(plan, nonConsecutive, reasoning).Settle(nullptr, nullptr);
}

ClueSettlement SettleNear(const GridPlan& plan, bool nonConsecutive, const GridPlan& before,
                          const ClueSettlement& settledBefore, int radius,
                          ClueReasoning reasoning) {
    std::vector<bool> fresh(plan.cells.size(), false);
    for (std::size_t at = 0; at < plan.cells.size(); ++at) {
        if (plan.cells[at] == before.cells[at]) {
            continue;
        }
        const int x = static_cast<int>(at) % plan.width;
        const int y = static_cast<int>(at) / plan.width;
        for (int cy = std::max(1, y - radius); cy <= std::min(plan.height - 1, y + radius); ++cy) {
            const int reach = radius - std::abs(cy - y);
            for (int cx = std::max(1, x - reach); cx <= std::min(plan.width - 1, x + reach); ++cx) {
                fresh[plan.Index(cx, cy)] = true;
            }
        }
    }
    return Propagator(plan, nonConsecutive, reasoning).Settle(&fresh, &settledBefore);
}

}  // namespace tallix
