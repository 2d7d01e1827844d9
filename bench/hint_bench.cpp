// The hint's search for the next cell (FindNextDeduction) on generated puzzles with part of their
// filling entered, and a whole walk that asks for a hint, enters its digit and asks again until
// the board is full or the rules stop, for the slowest single hint along the way.
//
//   build/bench/hint_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "solver/NextDeduction.h"
#include "support/PuzzleGenerator.h"

namespace {

using tallix::PuzzleState;

struct Board {
    int width;
    int height;
    int blackPercent;
    bool nonConsecutive;
    std::uint32_t seed;
};

// The boards of solver_bench.
const Board kBoards[] = {
    {6, 6, 30, false, 3},     // 0 small
    {10, 10, 20, false, 7},   // 1
    {12, 12, 15, false, 1},   // 2
    {25, 35, 25, false, 11},  // 3 large open board
    {25, 35, 8, true, 8},     // 4 large open board, non-consecutive
    {25, 35, 45, false, 7},   // 5 large, denser
};

// The puzzle with `percent` of its filling entered (the same cells every time).
std::unique_ptr<PuzzleState> Puzzle(int index, int percent) {
    const Board& board = kBoards[index];
    auto puzzle = std::make_unique<PuzzleState>();
    tallix::test::GeneratorOptions options;
    options.width = board.width;
    options.height = board.height;
    options.blackPercent = board.blackPercent;
    options.nonConsecutive = board.nonConsecutive;
    std::int8_t filling[tallix::kGridColumns][tallix::kGridRows];
    tallix::test::GeneratePuzzle(*puzzle, board.seed, options, filling);
    puzzle->nonConsecutive = board.nonConsecutive ? 1 : 0;
    tallix::test::Random random(board.seed);
    for (int x = 1; x < puzzle->width; ++x) {
        for (int y = 1; y < puzzle->height; ++y) {
            if (!puzzle->grid[x][y].isBlack() && random.Below(100) < percent) {
                puzzle->grid[x][y].setDigit(filling[x][y]);
            }
        }
    }
    return puzzle;
}

void NextDeduction(benchmark::State& bench) {
    const auto puzzle = Puzzle(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    int eliminations = 0;
    for (auto _ : bench) {
        const tallix::Deduction deduction = tallix::FindNextDeduction(*puzzle);
        eliminations = deduction.eliminations;
        benchmark::DoNotOptimize(deduction.digit);
    }
    bench.counters["eliminations"] = eliminations;
}
BENCHMARK(NextDeduction)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 50}})->Unit(benchmark::kMillisecond);

void HintWalk(benchmark::State& bench) {
    const auto start = Puzzle(static_cast<int>(bench.range(0)), 0);
    auto puzzle = std::make_unique<PuzzleState>();
    int hints = 0;
    double slowestMs = 0;
    for (auto _ : bench) {
        *puzzle = *start;
        hints = 0;
        for (;;) {
            const auto begin = std::chrono::steady_clock::now();
            const tallix::Deduction deduction = tallix::FindNextDeduction(*puzzle);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - begin;
            slowestMs = std::max(slowestMs, took.count());
            if (deduction.result != tallix::DeductionResult::kFound) {
                break;
            }
            puzzle->grid[deduction.column][deduction.row].setDigit(deduction.digit);
            ++hints;
        }
    }
    bench.counters["hints"] = hints;
    bench.counters["slowest_ms"] = slowestMs;
}
BENCHMARK(HintWalk)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
