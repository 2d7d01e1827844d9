// The solution counter, timed per puzzle on one thread:
//   (a) the published puzzles of the shared corpus, each counted to 2 and checked against its
//       known count and stored solution;
//   (b) generated 25 x 35 boards: many solutions, hard unique ones, non-consecutive ones, and
//       boards without solution: one whose clue totals disagree, and one that only the search
//       refutes;
//   (c) a plain backtracking counter on the same puzzles, for the gain of the propagation.
//
//   build/counter_bench [--repeat N] [--plain-budget-ms M] [--corpus-only] [--no-plain]
//                       [CORPUS_DIR]
// CORPUS_DIR defaults to $TALLIX_CORPUS or ../shared/corpus/external beside the project.
// --corpus-only leaves out (b); --no-plain leaves out (c), for instruction counts under
// callgrind that cover the counter alone.
// Figures per puzzle are the median of N runs (default 5) in thread CPU time; the plain counter
// gets a wall-clock budget per puzzle. The exit status is 1 when any count differs from the
// known one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "solver/counter/CounterBoard.h"
#include "solver/counter/SolutionCounter.h"
#include "support/PublishedCorpus.h"
#include "support/PuzzleGenerator.h"

namespace {

using tallix::Puzzle;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Backtracking in board order; a digit is tried only against the digits already in the cell's
// two runs (distinct, partial sum within the clue, full run equal to it) and, in the
// non-consecutive variant, its filled neighbours.
class PlainCounter {
  public:
    PlainCounter(const Puzzle& puzzle, bool nonConsecutive, double budgetMs)
        : board_(std::make_unique<tallix::CounterBoard>()),
          nonConsecutive_(nonConsecutive),
          deadline_(Clock::now() + std::chrono::microseconds(static_cast<long>(budgetMs * 1000))) {
        tallix::BuildCounterBoard(puzzle, nonConsecutive, *board_);
    }

    int Count(int limit) {
        limit_ = limit;
        Fill(0);
        return count_;
    }
    bool finished() const { return !outOfTime_; }
    long nodes() const { return nodes_; }

  private:
    void Fill(int cell) {
        if (count_ >= limit_ || outOfTime_) {
            return;
        }
        if ((++nodes_ & 0xFFFF) == 0 && Clock::now() > deadline_) {
            outOfTime_ = true;
            return;
        }
        if (cell == board_->cellCount) {
            ++count_;
            return;
        }
        const int across = board_->runOf[cell][0];
        const int down = board_->runOf[cell][1];
        for (int d = 1; d <= 9; ++d) {
            const unsigned bit = 1u << d;
            if (!Fits(across, bit, d) || !Fits(down, bit, d) || !NonConsecutiveOk(cell, d)) {
                continue;
            }
            Place(across, bit, d, +1);
            Place(down, bit, d, +1);
            digit_[cell] = static_cast<std::int8_t>(d);
            Fill(cell + 1);
            digit_[cell] = 0;
            Place(across, bit, d, -1);
            Place(down, bit, d, -1);
        }
    }

    bool Fits(int run, unsigned bit, int d) const {
        const auto& info = board_->runs[run];
        if ((used_[run] & bit) || sum_[run] + d > info.sum) {
            return false;
        }
        return filled_[run] + 1 < info.length || sum_[run] + d == info.sum;
    }

    bool NonConsecutiveOk(int cell, int d) const {
        if (!nonConsecutive_) {
            return true;
        }
        for (int k = 0; k < board_->neighbourCount[cell]; ++k) {
            const int other = digit_[board_->neighbours[cell][k]];
            if (other != 0 && (other == d - 1 || other == d + 1)) {
                return false;
            }
        }
        return true;
    }

    void Place(int run, unsigned bit, int d, int step) {
        used_[run] ^= bit;
        sum_[run] += step * d;
        filled_[run] += step;
    }

    std::unique_ptr<tallix::CounterBoard> board_;
    bool nonConsecutive_;
    Clock::time_point deadline_;
    int limit_ = 2;
    int count_ = 0;
    long nodes_ = 0;
    bool outOfTime_ = false;
    unsigned used_[tallix::CounterBoard::kMaxRuns] = {};
    int sum_[tallix::CounterBoard::kMaxRuns] = {};
    int filled_[tallix::CounterBoard::kMaxRuns] = {};
    std::int8_t digit_[tallix::CounterBoard::kMaxCells] = {};
};

struct Timing {
    double ms = 0;
    tallix::SolutionCount result;
};

// CPU time of this thread: the figures stay those of one core on a busy machine.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The median of `repeat` counts to 2 (the result of the last), in thread CPU time.
// The counter's answer under the variant's rules.
tallix::SolutionCount Count(const Puzzle& puzzle, bool nonConsecutive) {
    tallix::CountOptions options;
    options.nonConsecutive = nonConsecutive;
    return tallix::CountSolutions(puzzle, options);
}

Timing TimeCount(const Puzzle& puzzle, bool nonConsecutive, int repeat) {
    std::vector<double> times;
    Timing timing;
    for (int i = 0; i < repeat; ++i) {
        const double start = ThreadMilliseconds();
        timing.result = Count(puzzle, nonConsecutive);
        times.push_back(ThreadMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    timing.ms = times[times.size() / 2];
    return timing;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t at =
        static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

bool SameDigits(const tallix::SolutionGrid& grid, const std::int8_t (*digits)[tallix::kGridRows]) {
    return std::memcmp(grid.digit, digits, sizeof grid.digit) == 0;
}

int Corpus(const std::string& directory, int repeat, double plainBudgetMs, bool plain) {
    const auto puzzles = tallix::test::ReadPublishedPuzzles(directory);
    if (puzzles.empty()) {
        std::printf("corpus: none at %s, skipped\n", directory.c_str());
        return 0;
    }
    int turned = 0;
    int nikoli = 0;
    int wrong = 0;
    long totalNodes = 0;
    long maxNodes = 0;
    std::vector<double> times;
    std::string worst;
    double worstMs = 0;
    for (const auto& puzzle : puzzles) {
        turned += puzzle.turned;
        nikoli += puzzle.name.rfind("nikoli", 0) == 0;
        const Timing timing = TimeCount(*puzzle.state, false, repeat);
        const auto& r = timing.result;
        const bool right = r.complete && r.count == puzzle.knownCount &&
                           (SameDigits(r.first, puzzle.solution) ||
                            (r.count == 2 && SameDigits(r.second, puzzle.solution)));
        if (!right) {
            ++wrong;
            std::printf("  WRONG %s: count %d (known %d)\n", puzzle.name.c_str(), r.count,
                        puzzle.knownCount);
        }
        times.push_back(timing.ms);
        totalNodes += r.nodes;
        maxNodes = std::max<long>(maxNodes, r.nodes);
        if (timing.ms > worstMs) {
            worstMs = timing.ms;
            worst = puzzle.name;
        }
    }
    std::printf("(a) corpus: %zu puzzles (%d nikoli, %d turned), %d counts wrong\n", puzzles.size(),
                nikoli, turned, wrong);
    std::printf(
        "    per puzzle, count to 2: median %.4f ms, p90 %.4f ms, worst %.4f ms (%s); "
        "total %.1f ms\n",
        Percentile(times, 0.5), Percentile(times, 0.9), worstMs, worst.c_str(), [&] {
            double sum = 0;
            for (double t : times)
                sum += t;
            return sum;
        }());
    std::printf("    nodes: mean %.1f, max %ld\n",
                static_cast<double>(totalNodes) / static_cast<double>(puzzles.size()), maxNodes);

    if (!plain) {
        return wrong;
    }
    // (c) the plain counter on the same puzzles, once each, within a budget per puzzle.
    std::vector<double> plainTimes;
    std::vector<double> ratios;
    int unfinished = 0;
    double plainTotal = 0;
    double counterTotal = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const auto start = Clock::now();
        PlainCounter plain(*puzzles[i].state, false, plainBudgetMs);
        const int count = plain.Count(2);
        const double ms = Milliseconds(Clock::now() - start);
        if (!plain.finished()) {
            ++unfinished;
        } else if (count != puzzles[i].knownCount) {
            ++wrong;
            std::printf("  PLAIN WRONG %s: %d\n", puzzles[i].name.c_str(), count);
        }
        plainTimes.push_back(ms);
        ratios.push_back(ms / std::max(times[i], 1e-6));
        plainTotal += ms;
        counterTotal += times[i];
    }
    std::printf(
        "(c) plain backtracking, budget %.0f ms each: median %.4f ms, p90 %.4f ms, worst "
        "%.1f ms, %d unfinished (their time is the budget, a lower bound)\n",
        plainBudgetMs, Percentile(plainTimes, 0.5), Percentile(plainTimes, 0.9),
        Percentile(plainTimes, 1.0), unfinished);
    std::printf(
        "    ratio plain / counter per puzzle: median %.1f, p90 %.1f, max %.0f; totals "
        "%.0f ms / %.1f ms = %.0f\n",
        Percentile(ratios, 0.5), Percentile(ratios, 0.9), Percentile(ratios, 1.0), plainTotal,
        counterTotal, plainTotal / counterTotal);
    return wrong;
}

struct Generated {
    const char* label;
    int blackPercent;
    bool nonConsecutive;
    std::uint32_t seed;
    bool unique;  // made unique: a black cell where two solutions differ, clues from the fill
};

const Generated kGenerated[] = {
    {"many solutions", 8, false, 1, false},   {"many solutions", 8, false, 2, false},
    {"many solutions", 25, false, 4, false},  {"many solutions", 25, false, 11, false},
    {"non-consecutive", 8, true, 8, false},   {"non-consecutive", 25, true, 3, false},
    {"unique", 15, false, 1, true},           {"unique", 25, false, 2, true},
    {"unique, non-cons.", 25, true, 1, true},
};

// Until the board has one solution: the first cell where two solutions differ turns black,
// and the clues are set again from the generator's fill. Returns the cells turned.
int MakeUnique(Puzzle& puzzle, bool nonConsecutive, std::int8_t (*fill)[tallix::kGridRows]) {
    int turned = 0;
    for (;;) {
        const auto result = Count(puzzle, nonConsecutive);
        if (result.count < 2) {
            return turned;
        }
        puzzle.grid[result.differColumn][result.differRow].setContent(tallix::kBlack);
        fill[result.differColumn][result.differRow] = 0;
        tallix::test::detail::SetClues(puzzle, fill);
        ++turned;
    }
}

void Report(const char* label, const Puzzle& puzzle, bool nonConsecutive, int repeat,
            double plainBudgetMs, bool withPlain) {
    const Timing timing = TimeCount(puzzle, nonConsecutive, repeat);
    if (!withPlain) {
        std::printf("    %-34s count %d%s, %7ld nodes, %9.3f ms\n", label, timing.result.count,
                    timing.result.complete ? "" : " (incomplete)",
                    static_cast<long>(timing.result.nodes), timing.ms);
        std::fflush(stdout);
        return;
    }
    const auto start = Clock::now();
    PlainCounter plain(puzzle, nonConsecutive, plainBudgetMs);
    const int plainCount = plain.Count(2);
    const double plainMs = Milliseconds(Clock::now() - start);
    const std::string plainText = plain.finished() ? std::to_string(plainCount) : "unfinished";
    std::printf("    %-34s count %d%s, %7ld nodes, %9.3f ms; plain: %s in %.1f ms\n", label,
                timing.result.count, timing.result.complete ? "" : " (incomplete)",
                static_cast<long>(timing.result.nodes), timing.ms, plainText.c_str(), plainMs);
    std::fflush(stdout);
}

void NoSolution(Puzzle& board, bool nonConsecutive, int repeat, double plainBudgetMs, bool plain);

void LargeBoards(int repeat, double plainBudgetMs, bool plain) {
    std::printf("(b) generated 25 x 35 boards, count to 2 (median of %d):\n", repeat);
    auto puzzle = std::make_unique<Puzzle>();
    auto unique = std::make_unique<Puzzle>();
    bool uniqueNonConsecutive = false;
    std::int8_t fill[tallix::kGridColumns][tallix::kGridRows];
    for (const Generated& g : kGenerated) {
        tallix::test::GeneratorOptions options;
        options.width = 25;
        options.height = 35;
        options.blackPercent = g.blackPercent;
        options.nonConsecutive = g.nonConsecutive;
        tallix::test::GeneratePuzzle(*puzzle, g.seed, options, fill);
        std::string label = std::string(g.label) + ", " + std::to_string(g.blackPercent) +
                            "% black, seed " + std::to_string(g.seed);
        if (g.unique) {
            const auto start = Clock::now();
            const int turned = MakeUnique(*puzzle, g.nonConsecutive, fill);
            label += " (+" + std::to_string(turned) + ")";
            std::printf("    (made unique by %d black cells in %.0f ms)\n", turned,
                        Milliseconds(Clock::now() - start));
            *unique = *puzzle;
            uniqueNonConsecutive = g.nonConsecutive;
        }
        Report(label.c_str(), *puzzle, g.nonConsecutive, repeat, plainBudgetMs, plain);
    }
    NoSolution(*unique, uniqueNonConsecutive, repeat, plainBudgetMs, plain);
}

// Boards without solution made from a unique one. One across clue raised by one: the across and
// down totals disagree, which the counter sees before any search. Then an across and a down
// clue both raised by one, the first pair in board order whose board has no solution, though
// the totals agree and the propagation at the start does not show it: only the search does.
void NoSolution(Puzzle& board, bool nonConsecutive, int repeat, double plainBudgetMs, bool plain) {
    std::vector<tallix::Cell*> across;
    std::vector<tallix::Cell*> down;
    std::vector<std::string> acrossPlaces;
    std::vector<std::string> downPlaces;
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            tallix::Cell& cell = board.grid[x][y];
            const std::string place = std::to_string(x) + "," + std::to_string(y);
            if (cell.isBlack() && cell.acrossClue() > 0 && cell.acrossClue() < 40) {
                across.push_back(&cell);
                acrossPlaces.push_back(place);
            }
            if (cell.isBlack() && cell.downClue() > 0 && cell.downClue() < 40) {
                down.push_back(&cell);
                downPlaces.push_back(place);
            }
        }
    }
    auto raise = [](tallix::Cell* cell, tallix::Direction direction, int by) {
        const int clue = cell->clue(direction) + by;
        if (direction == tallix::Direction::Across) {
            cell->setAcrossClue(static_cast<std::int8_t>(clue));
        } else {
            cell->setDownClue(static_cast<std::int8_t>(clue));
        }
    };
    for (std::size_t a = 0; a < across.size(); ++a) {
        raise(across[a], tallix::Direction::Across, 1);
        if (Count(board, nonConsecutive).wellFormed.ok()) {
            const std::string label = "no solution (clue " + acrossPlaces[a] + " +1)";
            Report(label.c_str(), board, nonConsecutive, repeat, plainBudgetMs, plain);
            raise(across[a], tallix::Direction::Across, -1);
            break;
        }
        raise(across[a], tallix::Direction::Across, -1);
    }
    for (std::size_t a = 0; a < across.size(); ++a) {
        raise(across[a], tallix::Direction::Across, 1);
        for (std::size_t d = 0; d < down.size(); ++d) {
            raise(down[d], tallix::Direction::Down, 1);
            const auto result = Count(board, nonConsecutive);
            if (result.wellFormed.ok() && result.count == 0 && result.nodes > 1) {
                const std::string label = "no solution (clues " + acrossPlaces[a] + " across, " +
                                          downPlaces[d] + " down +1)";
                Report(label.c_str(), board, nonConsecutive, repeat, plainBudgetMs, plain);
                return;
            }
            raise(down[d], tallix::Direction::Down, -1);
        }
        raise(across[a], tallix::Direction::Across, -1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int repeat = 5;
    double plainBudgetMs = 1000;
    bool corpusOnly = false;
    bool plain = true;
    std::string directory;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--plain-budget-ms" && i + 1 < argc) {
            plainBudgetMs = std::atof(argv[++i]);
        } else if (arg == "--corpus-only") {
            corpusOnly = true;
        } else if (arg == "--no-plain") {
            plain = false;
        } else {
            directory = arg;
        }
    }
    if (directory.empty()) {
        directory = tallix::test::CorpusDirectory(TALLIX_PROJECT_DIR);
    }
    const int wrong = Corpus(directory, repeat, plainBudgetMs, plain);
    if (!corpusOnly) {
        LargeBoards(repeat, plainBudgetMs, plain);
    }
    return wrong == 0 ? 0 : 1;
}
