// The solution counter beside a SAT solver on the boards where search is deep, in one run:
//   (a) the published puzzles: the counter alone, the counter with its SAT engine, and CaDiCaL
//       on a direct encoding, each counting to 2 (median and worst, and the ratios);
//   (b) a hard set of generated boards, 20 x 30 to 25 x 35 cells: open ones (about 15% black)
//       with many solutions, plain and non-consecutive; ones whose count is 0 only deep down;
//       and hard unique ones made from open boards. Per board: the counter alone (stopped at a
//       cap), the counter as shipped (with the SAT engine), and the SAT solver alone.
//
//   build/bench/counter_hard_bench [--cap-s S] [--sat-cap-s S] [--no-corpus] [--only K]
//                                  [--boards DIR] [CORPUS_DIR]
// --only K runs the K-th board of the hard set alone (from 0). --boards DIR keeps each board
// made as DIR/hard-K.sum and reads it from there next time: making a unique board takes minutes,
// and a board made by another build of the counter is the same board only when read back.
// The SAT side is the board's clauses (solver/counter/BoardCnf.h) with every digit allowed in
// every cell, so no propagation of the counter helps it, given to CaDiCaL; the second solution
// is asked for with a clause that rules out the first. Times are CPU time, one count each: the
// counter's of the whole process, as its SAT engine runs a second thread (nothing else runs
// meanwhile), with its wall time beside it on the hard set; CaDiCaL alone's of its thread. The
// exit status is 1 when the counts disagree.
#include <algorithm>
#include <cadical.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "generator/DigitFill.h"
#include "generator/GridPlan.h"
#include "model/files/PuzzleFile.h"
#include "solver/counter/BoardCnf.h"
#include "solver/counter/CounterBoard.h"
#include "solver/counter/SolutionCounter.h"
#include "solver/runs/DigitSetTables.h"
#include "support/PublishedCorpus.h"
#include "support/PuzzleGenerator.h"

namespace {

using tallix::Puzzle;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

struct Measured {
    int count = 0;
    bool finished = true;
    long nodes = 0;
    double ms = 0;
    double wallMs = 0;
    double ownMs = 0;    // the calling thread's CPU time
    long conflicts = 0;  // SAT alone
    int cells = 0;       // SAT alone: the white cells
};

// The counter, with its SAT engine or alone, stopped after `capMs` of CPU time.
Measured Counter(const Puzzle& state, bool nonConsecutive, bool withSat, double capMs) {
    std::atomic<bool> cancel{false};
    tallix::CountOptions options;
    options.nonConsecutive = nonConsecutive;
    if (!withSat) {
        options.satAfterWork = -1;
    }
    const double wallStart = Milliseconds(CLOCK_MONOTONIC);
    const double start = ProcessMilliseconds();
    const double ownStart = ThreadMilliseconds();
    options.cancel = &cancel;
    options.progressInterval = 256;
    options.progress = [&](std::int64_t) { cancel = ProcessMilliseconds() - start > capMs; };
    const tallix::SolutionCount result = tallix::CountSolutions(state, options);
    Measured m;
    m.ms = ProcessMilliseconds() - start;
    m.ownMs = ThreadMilliseconds() - ownStart;
    m.wallMs = Milliseconds(CLOCK_MONOTONIC) - wallStart;
    m.count = result.count;
    m.finished = result.complete;
    m.nodes = static_cast<long>(result.nodes);
    return m;
}

// Counts the conflicts (one learnt clause each), for the race's exchange rate.
struct ConflictCount : CaDiCaL::Learner {
    long conflicts = 0;
    bool learning(int) override {
        ++conflicts;
        return false;
    }
    void learn(int) override {}
};

class CpuCap : public CaDiCaL::Terminator {
  public:
    CpuCap(double start, double capMs) : start_(start), capMs_(capMs) {}
    bool terminate() override { return ThreadMilliseconds() - start_ > capMs_; }

  private:
    double start_;
    double capMs_;
};

// CaDiCaL alone on the direct encoding: every cell may hold every digit.
Measured Sat(const Puzzle& state, bool nonConsecutive, double capMs) {
    const double start = ThreadMilliseconds();
    const double wallStart = Milliseconds(CLOCK_MONOTONIC);
    auto board = std::make_unique<tallix::CounterBoard>();
    Measured m;
    if (!tallix::BuildCounterBoard(state, nonConsecutive, *board).ok()) {
        m.ms = ThreadMilliseconds() - start;
        return m;
    }
    std::vector<std::uint16_t> all(static_cast<std::size_t>(board->cellCount), tallix::kAllDigits);
    const tallix::BoardCnf cnf = tallix::EncodeBoard(*board, all.data());
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);
    CpuCap cap(start, capMs);
    solver.connect_terminator(&cap);
    ConflictCount conflicts;
    solver.connect_learner(&conflicts);
    m.cells = board->cellCount;
    for (int literal : cnf.literals) {
        solver.add(literal);
    }
    while (m.count < 2) {
        const int status = solver.solve();
        if (status != 10) {
            m.finished = status == 20;
            break;
        }
        ++m.count;
        std::vector<int> blocking;  // read the whole model before adding to the solver
        for (int i = 0; i < board->cellCount; ++i) {
            for (int d = 1; d <= 9; ++d) {
                if (solver.val(tallix::CellDigitVariable(i, d)) > 0) {
                    blocking.push_back(-tallix::CellDigitVariable(i, d));
                }
            }
        }
        for (int literal : blocking) {
            solver.add(literal);
        }
        solver.add(0);
    }
    solver.disconnect_terminator();
    solver.disconnect_learner();
    m.conflicts = conflicts.conflicts;
    m.ms = ThreadMilliseconds() - start;
    m.wallMs = Milliseconds(CLOCK_MONOTONIC) - wallStart;
    return m;
}

std::string Shown(const Measured& m) {
    char text[64];
    std::snprintf(text, sizeof text, m.finished ? "%.2f" : ">%.0f", m.ms);
    return text;
}

std::string CountText(const Measured& m) {
    if (!m.finished) {
        return m.count >= 2 ? "2+" : ">=" + std::to_string(m.count);
    }
    return m.count >= 2 ? "2+" : std::to_string(m.count);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

int Corpus(const std::string& directory) {
    const auto puzzles = tallix::test::ReadPublishedPuzzles(directory);
    if (puzzles.empty()) {
        std::printf("(a) corpus: none at %s, skipped\n", directory.c_str());
        return 0;
    }
    std::vector<double> alone, shipped, sat, shippedOverAlone, satOverShipped;
    int wrong = 0;
    for (const auto& puzzle : puzzles) {
        // The median of five for the counter: a count takes microseconds.
        auto median = [&](bool withSat) {
            std::vector<Measured> runs;
            for (int i = 0; i < 5; ++i) {
                runs.push_back(Counter(*puzzle.state, false, withSat, 60000));
            }
            std::sort(runs.begin(), runs.end(),
                      [](const Measured& a, const Measured& b) { return a.ms < b.ms; });
            return runs[2];
        };
        const Measured a = median(false);
        const Measured b = median(true);
        const Measured s = Sat(*puzzle.state, false, 60000);
        if (a.count != puzzle.knownCount || b.count != puzzle.knownCount ||
            std::min(s.count, 2) != puzzle.knownCount) {
            ++wrong;
            std::printf("  WRONG %s\n", puzzle.name.c_str());
        }
        alone.push_back(a.ms);
        shipped.push_back(b.ms);
        sat.push_back(s.ms);
        shippedOverAlone.push_back(b.ms / std::max(a.ms, 1e-6));
        satOverShipped.push_back(s.ms / std::max(b.ms, 1e-6));
    }
    std::printf("(a) corpus: %zu puzzles, count to 2, %d wrong\n", puzzles.size(), wrong);
    auto line = [](const char* label, const std::vector<double>& v) {
        std::printf("    %-28s median %9.4f ms, p90 %9.4f ms, worst %9.4f ms\n", label,
                    Percentile(v, 0.5), Percentile(v, 0.9), Percentile(v, 1.0));
    };
    line("counter alone (before)", alone);
    line("counter with SAT (after)", shipped);
    line("SAT solver alone", sat);
    std::printf("    after / before per puzzle: median %.2f, worst %.2f\n",
                Percentile(shippedOverAlone, 0.5), Percentile(shippedOverAlone, 1.0));
    std::printf("    SAT / after per puzzle: median %.0f, least %.0f\n",
                Percentile(satOverShipped, 0.5), Percentile(satOverShipped, 0.0));
    return wrong;
}

double BlackShare(const Puzzle& state) {
    int black = 0;
    for (int x = 1; x < state.width; ++x) {
        for (int y = 1; y < state.height; ++y) {
            black += state.grid[x][y].isBlack();
        }
    }
    return 100.0 * black / ((state.width - 1) * (state.height - 1));
}

// An open layout: every run longer than nine is split by one black cell as far along as keeps
// both parts at two cells or more and the first at nine or fewer, placed where no crossing run
// is left a single cell when there is such a place; lines in random order. On 21 x 31 and
// 25 x 35 grids this leaves about 15% black.
bool OpenLayout(tallix::GridPlan& plan, tallix::GeneratorRandom& random) {
    auto white = [&](int x, int y) { return !plan.Black(x, y); };
    auto leavesLone = [&](int x, int y, int dx, int dy) {
        // Turning (x, y) black: would a crossing neighbour be alone in its run?
        for (int side : {-1, 1}) {
            const int nx = x + side * dy;
            const int ny = y + side * dx;
            if (white(nx, ny) && !white(nx + side * dy, ny + side * dx)) {
                return true;
            }
        }
        return false;
    };
    for (int round = 0; round < 20; ++round) {
        bool changed = false;
        for (int line = 0; line < plan.width + plan.height; ++line) {
            const bool across = line < plan.height;
            const int dx = across ? 1 : 0;
            const int dy = across ? 0 : 1;
            int x = across ? 1 : line - plan.height;
            int y = across ? line : 1;
            if (x < 1 || y < 1) {
                continue;
            }
            while (x < plan.width && y < plan.height) {
                int length = 0;
                while (white(x + length * dx, y + length * dy)) {
                    ++length;
                }
                if (length > 9) {
                    // Where the first part may end with no more blacks in the run than needed,
                    // preferring places that leave no crossing cell alone.
                    auto needed = [](int l) { return l <= 9 ? 0 : (l - 9 + 9) / 10; };
                    std::vector<int> good;
                    std::vector<int> fallback;
                    for (int k = 2; k <= std::min(9, length - 3); ++k) {
                        if (needed(length - k - 1) != needed(length) - 1) {
                            continue;
                        }
                        (leavesLone(x + k * dx, y + k * dy, dx, dy) ? fallback : good).push_back(k);
                    }
                    const std::vector<int>& from = good.empty() ? fallback : good;
                    const int at =
                        from.empty() ? 9 : from[random.Below(static_cast<int>(from.size()))];
                    plan.cells[plan.Index(x + at * dx, y + at * dy)] = tallix::GridPlan::kBlackCell;
                    changed = true;
                    length = at;
                }
                x += (length + 1) * dx;
                y += (length + 1) * dy;
            }
        }
        // A white cell alone in a run turns black.
        for (int x = 1; x < plan.width; ++x) {
            for (int y = 1; y < plan.height; ++y) {
                if (white(x, y) &&
                    (plan.RunThrough(x, y, 1, 0) < 2 || plan.RunThrough(x, y, 0, 1) < 2)) {
                    plan.cells[plan.Index(x, y)] = tallix::GridPlan::kBlackCell;
                    changed = true;
                }
            }
        }
        if (!changed) {
            return true;
        }
    }
    return false;
}

// A board of generated digits on a random layout (the test generator's), or on an open one
// (black percent 0) filled by the product's generator.
std::unique_ptr<Puzzle> Generate(int width, int height, int blackPercent, bool nonConsecutive,
                                 std::uint32_t seed, std::int8_t (*fill)[tallix::kGridRows]) {
    auto state = std::make_unique<Puzzle>();
    if (blackPercent > 0) {
        tallix::test::GeneratorOptions options;
        options.width = width;
        options.height = height;
        options.blackPercent = blackPercent;
        options.nonConsecutive = nonConsecutive;
        tallix::test::GeneratePuzzle(*state, seed, options, fill);
        return state;
    }
    for (std::uint64_t attempt = 0;; ++attempt) {
        tallix::GeneratorRandom random(seed * 7919u + attempt);
        tallix::GridPlan plan(width, height);
        if (!OpenLayout(plan, random) ||
            !tallix::FillDigits(plan, nonConsecutive, tallix::DigitPreference::kEven, random)) {
            continue;
        }
        tallix::WritePuzzle(plan, *state);
        for (int x = 0; x < tallix::kGridColumns; ++x) {
            for (int y = 0; y < tallix::kGridRows; ++y) {
                fill[x][y] = static_cast<std::int8_t>(x < width && y < height && !plan.Black(x, y)
                                                          ? plan.cells[plan.Index(x, y)]
                                                          : 0);
            }
        }
        tallix::test::detail::SetClues(*state, fill);
        return state;
    }
}

// Until one solution is left: the first cell where two solutions differ turns black, and the
// clues are set again from the generator's fill.
void MakeUnique(Puzzle& state, bool nonConsecutive, std::int8_t (*fill)[tallix::kGridRows]) {
    for (;;) {
        tallix::CountOptions options;
        options.nonConsecutive = nonConsecutive;
        const auto result = tallix::CountSolutions(state, options);
        if (result.count < 2) {
            return;
        }
        state.grid[result.differColumn][result.differRow].setContent(tallix::kBlack);
        fill[result.differColumn][result.differRow] = 0;
        tallix::test::detail::SetClues(state, fill);
    }
}

// No solution, found only deep in the search: an across and a down clue of a unique board, far
// apart in board order, each raised by one (the totals agree), the first such pair whose count
// is 0 and needs more than a few nodes of the counter.
bool MakeZeroDeep(Puzzle& state, bool nonConsecutive) {
    std::vector<tallix::Cell*> across;
    std::vector<tallix::Cell*> down;
    for (int x = 0; x < state.width; ++x) {
        for (int y = 0; y < state.height; ++y) {
            tallix::Cell& cell = state.grid[x][y];
            if (cell.isBlack() && cell.acrossClue() > 0 && cell.acrossClue() < 40) {
                across.push_back(&cell);
            }
            if (cell.isBlack() && cell.downClue() > 0 && cell.downClue() < 40) {
                down.push_back(&cell);
            }
        }
    }
    std::reverse(down.begin(), down.end());
    for (std::size_t a = 0; a < across.size() && a < 20; ++a) {
        across[a]->setAcrossClue(static_cast<std::int8_t>(across[a]->acrossClue() + 1));
        for (std::size_t d = 0; d < down.size() && d < 20; ++d) {
            down[d]->setDownClue(static_cast<std::int8_t>(down[d]->downClue() + 1));
            tallix::CountOptions options;
            options.nonConsecutive = nonConsecutive;
            const auto result = tallix::CountSolutions(state, options);
            if (result.wellFormed.ok() && result.count == 0 && result.nodes > 20) {
                return true;
            }
            down[d]->setDownClue(static_cast<std::int8_t>(down[d]->downClue() - 1));
        }
        across[a]->setAcrossClue(static_cast<std::int8_t>(across[a]->acrossClue() - 1));
    }
    return false;
}

struct Recipe {
    int width;
    int height;
    int blackPercent;
    bool nonConsecutive;
    std::uint32_t seed;
    enum Kind { kMany, kUnique, kZero } kind;
};

// Black percent 0: the open layout.
const Recipe kRecipes[] = {
    {21, 31, 0, false, 1, Recipe::kMany},   {25, 35, 0, false, 2, Recipe::kMany},
    {25, 35, 0, false, 3, Recipe::kMany},   {21, 31, 0, true, 1, Recipe::kMany},
    {25, 35, 0, true, 2, Recipe::kMany},    {25, 35, 0, true, 3, Recipe::kMany},
    {25, 35, 0, true, 4, Recipe::kMany},    {25, 35, 0, false, 5, Recipe::kUnique},
    {21, 31, 0, true, 6, Recipe::kUnique},  {25, 35, 0, true, 7, Recipe::kUnique},
    {25, 35, 15, true, 8, Recipe::kUnique}, {25, 35, 0, false, 9, Recipe::kZero},
    {25, 35, 0, true, 10, Recipe::kZero},   {25, 35, 15, true, 11, Recipe::kZero},
    {25, 35, 0, false, 26, Recipe::kMany},  {25, 35, 0, false, 27, Recipe::kMany},
    {25, 35, 0, false, 30, Recipe::kMany},  {25, 35, 0, false, 39, Recipe::kMany},
};

// The board of a recipe, or none when no board of that kind came out of it.
std::unique_ptr<Puzzle> MakeBoard(const Recipe& r, std::string& label) {
    std::int8_t fill[tallix::kGridColumns][tallix::kGridRows];
    auto state = Generate(r.width, r.height, r.blackPercent, r.nonConsecutive, r.seed, fill);
    const char* kind = r.kind == Recipe::kMany     ? "many"
                       : r.kind == Recipe::kUnique ? "unique"
                                                   : "zero";
    if (r.kind != Recipe::kMany) {
        MakeUnique(*state, r.nonConsecutive, fill);
    }
    if (r.kind == Recipe::kZero && !MakeZeroDeep(*state, r.nonConsecutive)) {
        return nullptr;
    }
    char text[96];
    std::snprintf(text, sizeof text, "%dx%d %4.1f%% %s %s s%u", r.width, r.height,
                  BlackShare(*state), r.nonConsecutive ? "nc" : "plain", kind, r.seed);
    label = text;
    return state;
}

// The board of a recipe from the kept boards when there, else made (and kept when asked).
std::unique_ptr<Puzzle> KeptBoard(const Recipe& r, int index, const std::string& boards,
                                  std::string& label) {
    const std::string path = boards + "/hard-" + std::to_string(index) + ".sum";
    if (!boards.empty()) {
        auto state = std::make_unique<Puzzle>();
        if (tallix::LoadPuzzle(*state, path).ok) {
            char text[96];
            std::snprintf(text, sizeof text, "%dx%d %4.1f%% %s %s s%u", r.width, r.height,
                          BlackShare(*state), r.nonConsecutive ? "nc" : "plain",
                          r.kind == Recipe::kMany     ? "many"
                          : r.kind == Recipe::kUnique ? "unique"
                                                      : "zero",
                          r.seed);
            label = text;
            return state;
        }
    }
    auto state = MakeBoard(r, label);
    if (state && !boards.empty()) {
        const tallix::FileResult saved = tallix::SavePuzzle(*state, path);
        if (!saved.ok) {
            std::fprintf(stderr, "    %s\n", saved.error.c_str());
        }
    }
    return state;
}

int Hard(double capMs, double satCapMs, int only, const std::string& boards) {
    std::printf(
        "(b) hard set, count to 2; ms of CPU / wall, '>' a count stopped at the cap; "
        "'best' the faster of the counter alone and SAT alone (wall):\n");
    std::printf("    %-30s %5s | %17s %9s | %17s %9s | %17s %5s | %9s %9s\n", "board", "count",
                "alone cpu/wall", "nodes", "check cpu/wall", "nodes", "SAT cpu/wall", "count",
                "wall/best", "cpu/best");
    int wrong = 0;
    for (const Recipe& r : kRecipes) {
        if (only >= 0 && &r != &kRecipes[only]) {
            continue;
        }
        std::string label;
        const double made = ThreadMilliseconds();
        const auto state = KeptBoard(r, static_cast<int>(&r - kRecipes), boards, label);
        std::fprintf(stderr, "    (board made in %.0f ms)\n", ThreadMilliseconds() - made);
        if (!state) {
            std::printf("    (seed %u: no deep zero found, left out)\n", r.seed);
            continue;
        }
        const Measured alone = Counter(*state, r.nonConsecutive, false, capMs);
        const Measured shipped = Counter(*state, r.nonConsecutive, true, 1e9);
        const Measured sat = Sat(*state, r.nonConsecutive, satCapMs);
        const bool agree = (!alone.finished || alone.count == shipped.count) &&
                           (!sat.finished || std::min(sat.count, 2) == shipped.count);
        wrong += !agree;
        // The race's exchange rate on this board: the counter's work (nodes times white cells)
        // per SAT conflict of the same CPU time.
        const double unitNs = 1e6 * alone.ms / std::max(1.0, double(alone.nodes) * sat.cells);
        const double conflictNs = 1e6 * sat.ms / std::max(1L, sat.conflicts);
        std::fprintf(stderr,
                     "    (%ld conflicts; %.2f ns a unit, %.0f ns a conflict: %.0f units)\n",
                     sat.conflicts, unitNs, conflictNs, conflictNs / unitNs);
        // On a busy machine the wall time says little; each thread's CPU time bounds what the
        // count would take on two free cores.
        std::fprintf(stderr,
                     "    (check: %.0f ms of CPU on the calling thread, %.0f on the other)\n",
                     shipped.ownMs, shipped.ms - shipped.ownMs);
        const double best =
            std::min(alone.finished ? alone.wallMs : 1e18, sat.finished ? sat.wallMs : 1e18);
        std::printf(
            "    %-30s %5s | %8s %8.1f %9ld | %8s %8.1f %9ld | %8s %8.1f %5s | %9.2f "
            "%9.2f%s\n",
            label.c_str(), CountText(shipped).c_str(), Shown(alone).c_str(), alone.wallMs,
            alone.nodes, Shown(shipped).c_str(), shipped.wallMs, shipped.nodes, Shown(sat).c_str(),
            sat.wallMs, CountText(sat).c_str(), shipped.wallMs / best, shipped.ms / best,
            agree ? "" : "  DISAGREE");
    }
    return wrong;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    double capMs = 20000;
    double satCapMs = 120000;
    bool corpus = true;
    int only = -1;
    std::string directory;
    std::string boards;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cap-s" && i + 1 < argc) {
            capMs = 1000 * std::atof(argv[++i]);
        } else if (arg == "--sat-cap-s" && i + 1 < argc) {
            satCapMs = 1000 * std::atof(argv[++i]);
        } else if (arg == "--only" && i + 1 < argc) {
            only = std::atoi(argv[++i]);
        } else if (arg == "--boards" && i + 1 < argc) {
            boards = argv[++i];
        } else if (arg == "--no-corpus") {
            corpus = false;
        } else {
            directory = arg;
        }
    }
    if (directory.empty()) {
        directory = tallix::test::CorpusDirectory(TALLIX_PROJECT_DIR);
    }
    int wrong = corpus ? Corpus(directory) : 0;
    wrong += Hard(capMs, satCapMs, only, boards);
    return wrong == 0 ? 0 : 1;
}
