#include "generator/CluePropagation.h"

#include "solver/DigitSetTables.h"

namespace tallix {
namespace {

struct ClueRun {
    int first = 0;  // into Propagator::runCells_
    int length = 0;
    int sum = 0;
};

// A set of digit sets: bit S on for the digit set S.
struct SetOfSets {
    std::uint64_t word[8] = {};
    void Add(unsigned s) { word[s >> 6] |= std::uint64_t{1} << (s & 63); }
    bool Has(unsigned s) const { return (word[s >> 6] >> (s & 63)) & 1u; }
};

class Propagator {
  public:
    Propagator(const GridPlan& plan, bool nonConsecutive)
        : plan_(plan),
          nonConsecutive_(nonConsecutive),
          tables_(digitsets::GetTables()),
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

    ClueSettlement Settle() {
        ClueSettlement result;
        result.candidates.assign(plan_.cells.size(), 0);
        domain_ = &result.candidates;
        queued_.assign(runs_.size(), true);
        for (int r = static_cast<int>(runs_.size()) - 1; r >= 0; --r) {
            queue_.push_back(r);
        }
        for (std::size_t at = 0; at < plan_.cells.size(); ++at) {
            if (plan_.cells[at] != GridPlan::kBlackCell) {
                (*domain_)[at] = digitsets::kAll;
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

    // Forward, the digit sets that give the first k cells distinct candidates and belong to some
    // combination of the clue; backward, those the other cells complete; a digit stays where it
    // joins the two.
    void ReviseRun(int r) {
        const ClueRun& run = runs_[r];
        const std::uint64_t* part = tables_.partOfCombination[run.length][run.sum];
        DigitMask candidates[9];
        for (int k = 0; k < run.length; ++k) {
            candidates[k] = (*domain_)[runCells_[run.first + k]];
        }
        SetOfSets reach[10];
        reach[0].Add(0);
        for (int k = 0; k < run.length; ++k) {
            ForEach(reach[k], [&](unsigned s) {
                for (unsigned free = candidates[k] & ~s; free != 0; free &= free - 1) {
                    const unsigned next = s | (free & (0u - free));
                    if (digitsets::Contains(part, next)) {
                        reach[k + 1].Add(next);
                    }
                }
            });
        }
        SetOfSets good = reach[run.length];
        DigitMask support[9] = {};
        for (int k = run.length - 1; k >= 0; --k) {
            SetOfSets previous;
            ForEach(good, [&](unsigned s) {
                for (unsigned digits = s & candidates[k]; digits != 0; digits &= digits - 1) {
                    const unsigned bit = digits & (0u - digits);
                    if (reach[k].Has(s & ~bit)) {
                        support[k] = static_cast<DigitMask>(support[k] | bit);
                        previous.Add(s & ~bit);
                    }
                }
            });
            good = previous;
        }
        for (int k = 0; k < run.length; ++k) {
            Narrow(runCells_[run.first + k], support[k]);
        }
    }

    template <typename Visit>
    static void ForEach(const SetOfSets& sets, Visit visit) {
        for (unsigned w = 0; w < 8; ++w) {
            for (std::uint64_t bits = sets.word[w]; bits != 0; bits &= bits - 1) {
                visit(w * 64 + static_cast<unsigned>(__builtin_ctzll(bits)));
            }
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
    return Propagator(plan, nonConsecutive).Settle();
}

}  // namespace tallix
