// The generator: time to a unique puzzle (12 x 12 and 25 x 35, any difficulty), and per star
// target the share of tries that hit it.
//
//   build/bench/generator_bench --benchmark_repetitions=1
#include <benchmark/benchmark.h>

#include <cstdint>

#include "generator/UniquePuzzle.h"

namespace {

using tallix::GeneratedPuzzle;
using tallix::GeneratorOutcome;
using tallix::GeneratorRequest;

// One puzzle per iteration, a new seed each time; the median over iterations is the figure.
void UniquePuzzle(benchmark::State& bench) {
    GeneratorRequest request;
    request.width = static_cast<int>(bench.range(0));
    request.height = static_cast<int>(bench.range(1));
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
    bench.counters["triesPerPuzzle"] = double(tries) / double(bench.iterations());
}
BENCHMARK(UniquePuzzle)->Args({12, 12})->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(UniquePuzzle)->Args({25, 35})->Iterations(3)->Unit(benchmark::kMillisecond);

// A star target on 12 x 12: hitRate = puzzles made / tries used.
void StarTarget(benchmark::State& bench) {
    GeneratorRequest request;
    request.width = 12;
    request.height = 12;
    request.stars = static_cast<int>(bench.range(0));
    request.maxTries = 100;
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
BENCHMARK(StarTarget)->DenseRange(1, 5)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
