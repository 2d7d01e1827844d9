// The generator: time to a unique puzzle (12 x 12 and 25 x 35, any difficulty, plain and
// non-consecutive), and per star target and per score range on 12 x 12 the share of tries that
// hit it.
//
//   build/bench/generator_bench
//
// Every repetition makes one puzzle from the next seed; the median and max rows are the
// figures (CPU time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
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

// A score range on 12 x 12 (arguments: lowest, highest), as StarTarget; the fifths of the
// range the published puzzles spread over, and the hardest of them.
void ScoreTarget(benchmark::State& bench) {
    GeneratorRequest request;
    request.width = 12;
    request.height = 12;
    request.minScore = static_cast<double>(bench.range(0));
    request.maxScore = static_cast<double>(bench.range(1));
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
BENCHMARK(ScoreTarget)
    ->Args({0, 20})
    ->Args({20, 40})
    ->Args({40, 60})
    ->Args({60, 80})
    ->Args({80, 100})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// Where the untargeted 12 x 12 puzzles fall: the share of them per fifth of the score range
// (the last fifth open above) and with one star.
void ScoreSpread(benchmark::State& bench) {
    GeneratorRequest request;
    request.width = 12;
    request.height = 12;
    std::uint64_t seed = 1000;
    int made = 0;
    int fifths[5] = {};
    int oneStar = 0;
    for (auto _ : bench) {
        request.seed = seed++;
        const GeneratedPuzzle puzzle = tallix::GenerateUniquePuzzle(request);
        if (puzzle.outcome != GeneratorOutcome::kMade) {
            continue;
        }
        ++made;
        ++fifths[std::min(4, static_cast<int>(puzzle.score / 20))];
        oneStar += puzzle.stars == 1 ? 1 : 0;
    }
    const double total = std::max(1, made);
    for (int fifth = 0; fifth < 5; ++fifth) {
        bench.counters["s" + std::to_string(20 * fifth)] = fifths[fifth] / total;
    }
    bench.counters["oneStar"] = oneStar / total;
}
BENCHMARK(ScoreSpread)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
