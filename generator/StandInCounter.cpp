/*
 * Counts a puzzle's solutions exactly, up to a limit, by backtracking over its white cells. The
 * constructor numbers the white cells, groups them into across and down runs with their clues, and
 * lists their neighbours. Search fills the cell with the fewest candidates, taken from a
 * precomputed table of digits still usable in a run. Place updates a cell's two runs and is undone
 * with the opposite sign, so run state matches the filled cells. The first two solutions are kept
 * to report a cell where they differ.
 */
#include "generator/StandInCounter.h"

#include <cstdint>
#include <vector>

namespace tallix {
namespace {

constexpr int kMaxSum = 45;

// For (remaining sum, remaining cells, digits already used): the digits that occur in some set
// of that many unused digits with that sum.
struct RunDigitTable {
    // Bit d, for 1 to 9, is set when digit d is possible, and bit 0 is unused. The table is
    // indexed by remaining sum 0..45, remaining cells 0..9 and a 9-bit mask of used digits.
    std::uint16_t digits[kMaxSum + 1][10][512] = {};

    RunDigitTable() {
        // Each digit set adds its digits at its sum and size, under every used mask that avoids
        // the set. Example: {1, 2} marks digits 1 and 2 at sum 3, size 2, for each mask without 1
        // or 2.
        for (unsigned set = 0; set < 512; ++set) {
            int sum = 0;
            int size = 0;
            for (int d = 1; d <= 9; ++d) {
                if (set >> (d - 1) & 1) {
                    sum += d;
                    ++size;
                }
            }
            const unsigned rest = 511u & ~set;
            // (used - 1) & rest steps through every subset of rest and ends at 0, which is why the
            // break follows the write.
            for (unsigned used = rest;; used = (used - 1) & rest) {
                digits[sum][size][used] =
                    static_cast<std::uint16_t>(digits[sum][size][used] | (set << 1));
                if (used == 0) {
                    break;
                }
            }
        }
    }
};

const RunDigitTable& Table() {
    // Built once, on first call and on the heap: it holds 46 x 10 x 512 two-byte entries, about
    // 470 KB.
    static const RunDigitTable* table = new RunDigitTable;
    return *table;
}

struct Run {
    bool clued = false;  // false: no usable clue, any distinct digits
    int sum = 0;
    int cells = 0;
    unsigned used = 0;  // bits 0..8 for digits 1..9
};

class Counter {
  public:
    Counter(const PuzzleState& puzzle, int limit, const std::atomic<bool>* cancel, long budget)
        : limit_(limit),
          cancel_(cancel),
          budget_(budget),
          nonConsecutive_(puzzle.nonConsecutive == 1) {
        // Cells beyond kGridColumns x kGridRows are left out. index is column-major, with -1 for
        // black or absent places.
        const int columns = puzzle.width < kGridColumns ? puzzle.width : kGridColumns;
        const int rows = puzzle.height < kGridRows ? puzzle.height : kGridRows;
        std::vector<int> index(kGridColumns * kGridRows, -1);
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                if (!puzzle.cell(x, y).isBlack()) {
                    index[x * kGridRows + y] = static_cast<int>(x_.size());
                    x_.push_back(x);
                    y_.push_back(y);
                }
            }
        }
        const int n = static_cast<int>(x_.size());
        across_.assign(n, -1);
        down_.assign(n, -1);
        neighbours_.assign(n, {});
        for (int i = 0; i < n; ++i) {
            for (int direction : {kAcross, kDown}) {
                std::vector<int>& runOf = direction == kAcross ? across_ : down_;
                // A run is built once, from whichever of its cells comes first; later cells find
                // their id already set.
                if (runOf[i] >= 0) {
                    continue;
                }
                const int dx = direction == kAcross ? 1 : 0;
                const int dy = 1 - dx;
                int x = x_[i];
                int y = y_[i];
                // Walks back to the run's first white cell. The cell before it holds the clue when
                // it lies on the grid; otherwise the run stays unclued.
                while (x - dx >= 0 && y - dy >= 0 && index[(x - dx) * kGridRows + y - dy] >= 0) {
                    x -= dx;
                    y -= dy;
                }
                Run run;
                if (x - dx >= 0 && y - dy >= 0) {
                    const int clue = puzzle.cell(x - dx, y - dy).clue(direction);
                    // A clue outside 1..45 leaves the run unclued, so any distinct digits fit it.
                    run.clued = clue >= 1 && clue <= kMaxSum;
                    run.sum = clue;
                }
                const int id = static_cast<int>(runs_.size());
                for (; x < columns && y < rows && index[x * kGridRows + y] >= 0; x += dx, y += dy) {
                    runOf[index[x * kGridRows + y]] = id;
                    ++run.cells;
                }
                runs_.push_back(run);
            }
            // Neighbours are needed only for the non-consecutive rule in Candidates.
            const int nx[4] = {x_[i] - 1, x_[i] + 1, x_[i], x_[i]};
            const int ny[4] = {y_[i], y_[i], y_[i] - 1, y_[i] + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] >= 0 && ny[k] >= 0 && nx[k] < columns && ny[k] < rows &&
                    index[nx[k] * kGridRows + ny[k]] >= 0) {
                    neighbours_[i].push_back(index[nx[k] * kGridRows + ny[k]]);
                }
            }
        }
        digit_.assign(n, 0);
        open_.resize(n);
        for (int i = 0; i < n; ++i) {
            open_[i] = i;
        }
    }

    SolutionCount Count() {
        SolutionCount result;
        bool possible = true;
        // A run over nine cells, or a clue no digit set reaches, means no solution: count 0,
        // complete, with no search.
        for (const Run& run : runs_) {  // a run longer than nine, or a sum out of reach
            possible = possible && run.cells <= 9 && (!run.clued || Allowed(run) != 0);
        }
        if (possible) {
            Search(static_cast<int>(open_.size()));
        }
        result.count = count_;
        result.complete = !stopped_;
        if (count_ >= 2) {
            // Reports the first cell, in index order, where the first two solutions differ.
            for (std::size_t i = 0; i < first_.size(); ++i) {
                if (first_[i] != second_[i]) {
                    result.differX = x_[i];
                    result.differY = y_[i];
                    break;
                }
            }
        }
        return result;
    }

  private:
    std::uint16_t Allowed(const Run& run) const {
        if (!run.clued) {
            // Any digit not yet used in the run, shifted to bits 1..9.
            return static_cast<std::uint16_t>((~run.used & 511u) << 1);
        }
        return Table().digits[run.sum][run.cells][run.used];
    }

    std::uint16_t Candidates(int i) const {
        std::uint16_t digits =
            static_cast<std::uint16_t>(Allowed(runs_[across_[i]]) & Allowed(runs_[down_[i]]));
        if (nonConsecutive_) {
            for (int other : neighbours_[i]) {
                const int d = digit_[other];
                if (d > 0) {
                    // Clears d - 1 and d + 1 next to each placed neighbour. Equal digits need no
                    // check, since side-by-side cells share a run whose used mask already excludes
                    // them. Bits 0 and 10, cleared for d = 1 and d = 9, are unused.
                    digits =
                        static_cast<std::uint16_t>(digits & ~((1u << (d - 1)) | (1u << (d + 1))));
                }
            }
        }
        return digits;
    }

    void Place(int i, int d, int sign) {
        for (Run* run : {&runs_[across_[i]], &runs_[down_[i]]}) {
            // sign 1 places and -1 removes. Cells and sum move by equal and opposite amounts and
            // the XOR toggles the digit, so a removal in reverse order undoes its placement
            // exactly.
            run->cells -= sign;
            run->used ^= 1u << (d - 1);
            run->sum -= sign * d;
        }
        digit_[i] = sign > 0 ? d : 0;
    }

    void Search(int remaining) {
        // Cancel and budget are checked only every 1024 nodes, so the search can pass the budget
        // by up to 1023 nodes before stopping.
        if ((++nodes_ & 1023) == 0 &&
            ((cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
             nodes_ > budget_)) {
            stopped_ = true;
        }
        if (stopped_ || count_ >= limit_) {
            return;
        }
        if (remaining == 0) {
            (count_ == 0 ? first_ : second_) = digit_;
            ++count_;
            return;
        }
        // bestCount starts above the most possible, 9. The scan stops at 0 or 1 since nothing
        // beats them, and 0 means a dead end.
        int best = 0;
        int bestCount = 10;
        std::uint16_t bestDigits = 0;
        for (int k = 0; k < remaining; ++k) {
            const std::uint16_t digits = Candidates(open_[k]);
            const int count = __builtin_popcount(digits);
            if (count < bestCount) {
                best = k;
                bestCount = count;
                bestDigits = digits;
                if (count <= 1) {
                    break;
                }
            }
        }
        if (bestCount == 0) {
            return;
        }
        const int i = open_[best];
        // open_[0..remaining) holds the unfilled cells. Moving the chosen one to the end lets the
        // call below see remaining - 1, and the swap after the loop restores the order for the
        // caller.
        std::swap(open_[best], open_[remaining - 1]);
        for (int d = 1; d <= 9; ++d) {
            if ((bestDigits >> d & 1) == 0) {
                continue;
            }
            Place(i, d, 1);
            Search(remaining - 1);
            Place(i, d, -1);
            if (stopped_ || count_ >= limit_) {
                break;
            }
        }
        std::swap(open_[best], open_[remaining - 1]);
    }

    int limit_;
    const std::atomic<bool>* cancel_;
    long budget_;
    bool nonConsecutive_;
    std::vector<int> x_, y_, across_, down_, digit_, open_, first_, second_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<Run> runs_;
    int count_ = 0;
    long nodes_ = 0;
    bool stopped_ = false;
};

}  // namespace

SolutionCount CountSolutionsStandIn(const PuzzleState& puzzle, int limit,
                                    const std::atomic<bool>* cancel, long nodeBudget) {
    // A limit below 1 returns an empty count without building the counter.
    if (limit < 1) {
        return {};
    }
    return Counter(puzzle, limit, cancel, nodeBudget).Count();
}

}  // namespace tallix
