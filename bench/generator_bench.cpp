// The generator: time to a unique puzzle (12 x 12 and 25 x 35, any difficulty, plain and
// non-consecutive), and per star target on 12 x 12 the share of tries that hit it.
//
//   build/bench/generator_bench
//
// Every repetition makes one puzzle from the next seed; the median and max rows are the
// figures (CPU time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "generator/UniquePuzzle.h"

namespace {

using tallix::GeneratedPuzzle;
using tallix::GeneratorOutcome;
using tallix::GeneratorRequest;

double Largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// Arguments: width, height, non-consecutive (0/1).
void UniquePuzzle(benchmark::State& bench) {
    static std::uint64_t seed = 0;
    GeneratorRequest request;
    request.width = static_cast<int>(bench.range(0));
    request.height = static_cast<int>(bench.range(1));
    request.nonConsecutive = bench.range(2) != 0;
    int made = 0;
    int tries = 0;
    for (auto _ : bench) {
        request.seed = ++seed;
        const GeneratedPuzzle puzzle = tallix::GenerateUniquePuzzle(request);
        made += puzzle.outcome == GeneratorOutcome::kMade ? 1 : 0;
        tries += puzzle.tries;
    }
    bench.counters["made"] = made;
    bench.counters["tries"] = tries;
}
BENCHMARK(UniquePuzzle)
    ->Args({12, 12, 0})
    ->Args({12, 12, 1})
    ->Iterations(1)
    ->Repetitions(31)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(UniquePuzzle)
    ->Args({25, 35, 0})
    ->Args({25, 35, 1})
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A star target on 12 x 12: hitRate = puzzles made / tries used (each try ends in a unique
// puzzle or is given up).
void StarTarget(benchmark::State& bench) {
    GeneratorRequest request;
    request.width = 12;
    request.height = 12;
    request.stars = static_cast<int>(bench.range(0));
    request.maxTries = 200;
    std::uint64_t seed = 1;
    int made = 0;
    int tries = 0;
    for (auto _ : bench) {
        request.seed = seed++;
        const GeneratedPuzzle puzzle = tallix::GenerateUniquePuzzle(request);
        made += puzzle.outcome == GeneratorOutcome::kMade ? 1 : 0;
        tries += puzzle.tries;
    }
    bench.counters["made"] = made;
    bench.counters["hitRate"] = double(made) / double(tries);
}
BENCHMARK(StarTarget)->DenseRange(1, 5)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
