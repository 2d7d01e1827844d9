// The analyser on generated puzzles: small, 10 x 10, 12 x 12 and large open 25 x 35 boards,
// the ordinary and the non-consecutive rules; and the plain pass-by-pass analysis beside it.
//
//   build-*/bench/solver_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "solver/analyser/AutoSolve.h"
#include "solver/analyser/SolverDriver.h"
#include "support/PuzzleGenerator.h"

namespace {

using tallix::Puzzle;
using tallix::Status;

struct Board {
    int width;
    int height;
    int blackPercent;
    bool nonConsecutive;
    std::uint32_t seed;
};

// Seeds picked as the slowest of their kind among the first twenty (large boards) or as
// typical ones (small boards).
const Board kBoards[] = {
    {6, 6, 30, false, 3},     // 0 small
    {10, 10, 20, false, 7},   // 1
    {12, 12, 15, false, 1},   // 2
    {25, 35, 25, false, 11},  // 3 large open board
    {25, 35, 8, true, 8},     // 4 large open board, non-consecutive: the hardest found
    {25, 35, 45, false, 7},   // 5 large, denser
};

const Puzzle& BenchPuzzle(int index) {
    static std::unique_ptr<Puzzle> puzzles[std::size(kBoards)];
    if (!puzzles[index]) {
        const Board& board = kBoards[index];
        puzzles[index] = std::make_unique<Puzzle>();
        tallix::test::GeneratorOptions options;
        options.width = board.width;
        options.height = board.height;
        options.blackPercent = board.blackPercent;
        options.nonConsecutive = board.nonConsecutive;
        tallix::test::GeneratePuzzle(*puzzles[index], board.seed, options);
    }
    return *puzzles[index];
}

// The analysis of a bench board, under the board's rules.
tallix::Analysis AnalysisFor(int index) {
    tallix::Analysis analysis;
    analysis.nonConsecutive = kBoards[index].nonConsecutive;
    return analysis;
}

template <void (*Analyse)(Puzzle&, tallix::Analysis&)>
void Analysis(benchmark::State& bench) {
    const int index = static_cast<int>(bench.range(0));
    const Puzzle& puzzle = BenchPuzzle(index);
    auto state = std::make_unique<Puzzle>();
    tallix::Analysis analysis;
    for (auto _ : bench) {
        *state = puzzle;  // 12 KB copy, small beside any analysis
        analysis = AnalysisFor(index);
        Analyse(*state, analysis);
        benchmark::DoNotOptimize(state->status);
    }
    bench.counters["status"] = static_cast<int>(state->status);
    bench.counters["trialRounds"] = analysis.trialRounds;
    bench.counters["emptyCount"] = analysis.emptyCount;
    if (analysis.trialRounds > 0) {
        bench.counters["perTrialStep"] = benchmark::Counter(
            static_cast<double>(analysis.trialRounds) * static_cast<double>(bench.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

// One full trial step of the plain analysis, where no assumption fails: on the board as the
// analysis leaves it (status 2: the board before its last trial step), every candidate is
// assumed and propagated in turn.
void PlainFullTrialStep(benchmark::State& bench) {
    const int index = static_cast<int>(bench.range(0));
    auto start = std::make_unique<Puzzle>(BenchPuzzle(index));
    tallix::Analysis startAnalysis = AnalysisFor(index);
    tallix::AutoSolve(*start, startAnalysis);
    start->status = Status::None;
    auto puzzle = std::make_unique<Puzzle>();
    tallix::Analysis analysis;
    for (auto _ : bench) {
        *puzzle = *start;
        analysis = startAnalysis;
        tallix::EliminateByTrial(*puzzle, analysis);
        benchmark::DoNotOptimize(puzzle->status);
    }
    bench.counters["status"] = static_cast<int>(puzzle->status);
}

void AllBoards(benchmark::internal::Benchmark* bench) {
    for (int i = 0; i < static_cast<int>(std::size(kBoards)); ++i) {
        bench->Arg(i);
    }
}

BENCHMARK(Analysis<tallix::AutoSolve>)
    ->Name("AutoSolve")
    ->Apply(AllBoards)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Analysis<tallix::AutoSolvePlain>)
    ->Name("AutoSolvePlain")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFullTrialStep)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
