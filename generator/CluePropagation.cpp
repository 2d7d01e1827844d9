#include "generator/CluePropagation.h"

#include <algorithm>
#include <cstdlib>

#include "solver/DigitSetTables.h"
#include "solver/RunSupport.h"

namespace tallix {
namespace {

struct ClueRun {
    int first = 0;  // into Propagator::runCells_
    int length = 0;
    int sum = 0;
};

class Propagator {
  public:
    Propagator(const GridPlan& plan, bool nonConsecutive)
        : plan_(plan),
          nonConsecutive_(nonConsecutive),
          tables_(digitsets::kTables),
          runOf_(plan.cells.size() * 2, -1) {
        for (int direction = 0; direction < 2; ++direction) {
            const int dx = direction == 0 ? 1 : 0;
            const int dy = 1 - dx;
            for (int y = 1; y < plan.height; ++y) {
                for (int x = 1; x < plan.width; ++x) {
                    if (plan.Black(x, y) || !plan.Black(x - dx, y - dy)) {
                        continue;
                    }
                    ClueRun run;
                    run.first = static_cast<int>(runCells_.size());
                    for (int cx = x, cy = y; !plan.Black(cx, cy); cx += dx, cy += dy) {
                        const int at = plan.Index(cx, cy);
                        runCells_.push_back(at);
                        runOf_[2 * at + direction] = static_cast<int>(runs_.size());
                        run.sum += plan.cells[at];
                        ++run.length;
                    }
                    runs_.push_back(run);
                }
            }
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
            for (int direction = 0; direction < 2; ++direction) {
                const int r = runOf_[2 * at + direction];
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
            ReviseRun(r);
        }
        for (std::size_t at = 0; at < plan_.cells.size(); ++at) {
            const int count = __builtin_popcount(result.candidates[at]);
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
        for (int direction = 0; direction < 2; ++direction) {
            const int r = runOf_[2 * at + direction];
            if (r >= 0 && !queued_[r]) {
                queued_[r] = true;
                queue_.push_back(r);
            }
        }
        if (nonConsecutive_) {
            cellQueue_.push_back(at);
        }
    }

    // Kept neighbours of a fresh cell pass their bans on to it.
    void QueueNeighbours(int at) {
        const int x = at % plan_.width;
        const int y = at / plan_.width;
        const int nx[4] = {x - 1, x + 1, x, x};
        const int ny[4] = {y, y, y - 1, y + 1};
        for (int i = 0; i < 4; ++i) {
            if (!plan_.Black(nx[i], ny[i])) {
                cellQueue_.push_back(plan_.Index(nx[i], ny[i]));
            }
        }
    }

    // Non-consecutive: the neighbours lose the digits every candidate of the cell touches.
    void ReviseNeighbours(int at) {
        const DigitMask ban = tables_.nonConsecutiveBan[(*domain_)[at]];
        if (ban == 0) {
            return;
        }
        const int x = at % plan_.width;
        const int y = at / plan_.width;
        const int nx[4] = {x - 1, x + 1, x, x};
        const int ny[4] = {y, y, y - 1, y + 1};
        for (int i = 0; i < 4; ++i) {
            if (!plan_.Black(nx[i], ny[i])) {
                Narrow(plan_.Index(nx[i], ny[i]), static_cast<DigitMask>(~ban & digitsets::kAll));
            }
        }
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

    const GridPlan& plan_;
    bool nonConsecutive_;
    const digitsets::Tables& tables_;
    std::vector<ClueRun> runs_;
    std::vector<int> runCells_;
    std::vector<int> runOf_;  // [2 * cell + direction]
    std::vector<DigitMask>* domain_ = nullptr;
    std::vector<int> queue_;  // runs to revise
    std::vector<bool> queued_;
    std::vector<int> cellQueue_;  // non-consecutive: cells whose neighbours to revise
};

}  // namespace

ClueSettlement SettleFromClues(const GridPlan& plan, bool nonConsecutive) {
    return Propagator(plan, nonConsecutive).Settle(nullptr, nullptr);
}

ClueSettlement SettleNear(const GridPlan& plan, bool nonConsecutive, const GridPlan& before,
                          const ClueSettlement& settledBefore, int radius) {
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
    return Propagator(plan, nonConsecutive).Settle(&fresh, &settledBefore);
}

}  // namespace tallix
