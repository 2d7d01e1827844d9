// The hint on puzzles with one solution made by the generator: the first hint with none and with
// about half of the solution entered, and a whole walk that asks for a hint, enters its digit and
// asks again until the board is full or the rules stop, for the slowest hint along the way.
// The solution count before a hint is timed by counter_bench.
//
//   build/bench/hint_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "generator/UniquePuzzle.h"
#include "solver/hint/Hint.h"
#include "solver/counter/SolutionCounter.h"
#include "support/PuzzleGenerator.h"

namespace {

using tallix::Puzzle;

struct Board {
    int width;
    int height;
    int stars;  // 0: any
    std::uint64_t seed;
};

const Board kBoards[] = {
    {12, 12, 0, 1},  // 0 a usual puzzle
    {25, 35, 5, 1},  // 1 the largest board, five stars (37 trial rounds)
    {25, 35, 5, 2},  // 2 (97 trial rounds)
    {25, 35, 5, 3},  // 3 (185 trial rounds)
};

struct BenchPuzzle {
    std::unique_ptr<Puzzle> start;
    tallix::SolutionCount count;
};

const BenchPuzzle& PuzzleFor(int index) {
    static BenchPuzzle puzzles[std::size(kBoards)];
    BenchPuzzle& puzzle = puzzles[index];
    if (!puzzle.start) {
        tallix::GeneratorRequest request;
        request.width = kBoards[index].width;
        request.height = kBoards[index].height;
        request.stars = kBoards[index].stars;
        request.seed = kBoards[index].seed;
        puzzle.start = std::move(tallix::GenerateUniquePuzzle(request).puzzle);
        if (!puzzle.start) {
            puzzle.start = std::make_unique<Puzzle>();
        }
        puzzle.count = tallix::CountSolutions(*puzzle.start);
    }
    return puzzle;
}

// The puzzle with `percent` of its solution entered (the same cells every time).
std::unique_ptr<Puzzle> WithEntries(const BenchPuzzle& puzzle, int percent) {
    auto state = std::make_unique<Puzzle>(*puzzle.start);
    tallix::test::Random random(7);
    for (int x = 1; x < state->width; ++x) {
        for (int y = 1; y < state->height; ++y) {
            if (!state->grid[x][y].isBlack() && random.Below(100) < percent) {
                state->grid[x][y].setDigit(puzzle.count.first.digit[x][y]);
            }
        }
    }
    return state;
}

void FirstHint(benchmark::State& bench) {
    const BenchPuzzle& puzzle = PuzzleFor(static_cast<int>(bench.range(0)));
    const auto state = WithEntries(puzzle, static_cast<int>(bench.range(1)));
    int eliminations = 0;
    for (auto _ : bench) {
        const tallix::Hint hint = tallix::FindHint(*state, false, puzzle.count);
        eliminations = hint.deduction.eliminations;
        benchmark::DoNotOptimize(hint.deduction.digit);
    }
    bench.counters["eliminations"] = eliminations;
}
BENCHMARK(FirstHint)->ArgsProduct({{0, 1, 2, 3}, {0, 50}})->Unit(benchmark::kMillisecond);

void HintWalk(benchmark::State& bench) {
    const BenchPuzzle& puzzle = PuzzleFor(static_cast<int>(bench.range(0)));
    auto state = std::make_unique<Puzzle>();
    int hints = 0;
    int trials = 0;
    double slowestMs = 0;
    for (auto _ : bench) {
        *state = *puzzle.start;
        hints = 0;
        trials = 0;
        for (;;) {
            const auto begin = std::chrono::steady_clock::now();
            const tallix::Hint hint = tallix::FindHint(*state, false, puzzle.count);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - begin;
            slowestMs = std::max(slowestMs, took.count());
            if (hint.outcome != tallix::HintOutcome::kNextCell) {
                break;
            }
            const tallix::Deduction& deduction = hint.deduction;
            state->grid[deduction.column][deduction.row].setDigit(deduction.digit);
            ++hints;
            trials += deduction.rule == tallix::DeductionRule::kTrial ? 1 : 0;
        }
    }
    bench.counters["hints"] = hints;
    bench.counters["trial_hints"] = trials;
    bench.counters["slowest_ms"] = slowestMs;
}
BENCHMARK(HintWalk)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
