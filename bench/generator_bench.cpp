// The generator: time to a unique puzzle (12 x 12 and 25 x 35, any difficulty, plain and
// non-consecutive), and per star target and per score range on 12 x 12 the share of tries that
// hit it; the star targets 2 to 5 on 25 x 35; the shapes of the puzzles made beside the
// published ones (black share, runs of two, mean run length, clues of one combination); and
// clues for the published puzzles' own patterns (their clues taken away): the share filled and
// the time.
//
//   build/bench/generator_bench
//
// Every repetition makes one puzzle from the next seed; the median and max rows are the
// figures (CPU time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generator/ShapeStatistics.h"
#include "generator/UniquePuzzle.h"
#include "model/play/BoardOperations.h"
#include "support/PublishedCorpus.h"
#include "support/ShapeSummary.h"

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
    ->Repetitions(30)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Makes puzzles for the request, one seed after another, and counts the hits: hitRate = puzzles
// made / tries used (each try ends in a unique puzzle or is given up).
void MeasureHitRate(benchmark::State& bench, GeneratorRequest request) {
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

// A star target on 12 x 12.
void StarTarget(benchmark::State& bench) {
    GeneratorRequest request;
    request.width = 12;
    request.height = 12;
    request.stars = static_cast<int>(bench.range(0));
    MeasureHitRate(bench, request);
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
    MeasureHitRate(bench, request);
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

// A star target on 25 x 35 (argument: stars), one puzzle per repetition from the next seed (1,
// 2, ... for every target), each given up after two minutes (made counts the hits).
void LargeStarTarget(benchmark::State& bench) {
    static std::map<std::int64_t, std::uint64_t> seeds;
    std::uint64_t& seed = seeds[bench.range(0)];
    GeneratorRequest request;
    request.width = 25;
    request.height = 35;
    request.stars = static_cast<int>(bench.range(0));
    request.timeLimitSeconds = 120;
    int made = 0;
    for (auto _ : bench) {
        request.seed = ++seed;
        made += tallix::GenerateUniquePuzzle(request).outcome == GeneratorOutcome::kMade ? 1 : 0;
    }
    bench.counters["made"] = made;
}
BENCHMARK(LargeStarTarget)
    ->DenseRange(2, 5)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void Report(benchmark::State& bench, const tallix::test::ShapeSummary& shape) {
    bench.counters["puzzles"] = shape.puzzles;
    bench.counters["blackMedian"] = shape.blackMedian;
    bench.counters["blackQ1"] = shape.blackLowerQuartile;
    bench.counters["blackQ3"] = shape.blackUpperQuartile;
    bench.counters["blackMax"] = shape.blackLargest;
    bench.counters["twoCellRuns"] = shape.twoCellRunShare;
    bench.counters["meanRun"] = shape.meanRunLength;
    bench.counters["oneCombination"] = shape.oneCombinationShare;
    bench.counters["blotched"] = shape.blotched;
}

// The generated shapes (arguments: width, height; 30 seeds).
void GeneratedShapes(benchmark::State& bench) {
    std::vector<tallix::ShapeStatistics> shapes;
    for (auto _ : bench) {
        shapes.clear();
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            GeneratorRequest request;
            request.width = static_cast<int>(bench.range(0));
            request.height = static_cast<int>(bench.range(1));
            request.seed = seed;
            const GeneratedPuzzle made = tallix::GenerateUniquePuzzle(request);
            if (made.puzzle) {
                shapes.push_back(tallix::MeasureShape(*made.puzzle));
            }
        }
    }
    Report(bench, tallix::test::Summarise(shapes));
}
BENCHMARK(GeneratedShapes)->Args({12, 12})->Args({25, 35})->Iterations(1)->Unit(benchmark::kSecond);

std::vector<tallix::test::PublishedPuzzle> Published() {
    return tallix::test::ReadPublishedPuzzles(tallix::test::CorpusDirectory(TALLIX_PROJECT_DIR));
}

// The published shapes: boards of about 12 x 12 (110..180 cells with the border; argument 0)
// and of 400 cells and more (1).
void PublishedShapes(benchmark::State& bench) {
    const auto published = Published();
    if (published.empty()) {
        bench.SkipWithError("no corpus of published puzzles");
        return;
    }
    std::vector<tallix::ShapeStatistics> shapes;
    for (auto _ : bench) {
        shapes.clear();
        for (const auto& puzzle : published) {
            const int cells = puzzle.state->width * puzzle.state->height;
            if (bench.range(0) == 0 ? (cells >= 110 && cells <= 180) : cells >= 400) {
                shapes.push_back(tallix::MeasureShape(*puzzle.state));
            }
        }
    }
    Report(bench, tallix::test::Summarise(shapes));
}
BENCHMARK(PublishedShapes)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Clues for the published patterns, their clues taken away (every 10th puzzle, at most 30 tries
// each): filled = the share given a unique puzzle; the time is per pattern (CPU), with the
// median and the slowest.
void PublishedPatterns(benchmark::State& bench) {
    const auto published = Published();
    if (published.empty()) {
        bench.SkipWithError("no corpus of published puzzles");
        return;
    }
    int filled = 0;
    int tried = 0;
    std::vector<double> seconds;
    for (auto _ : bench) {
        for (std::size_t i = 0; i < published.size(); i += 10) {
            auto pattern = std::make_shared<tallix::Puzzle>(*published[i].state);
            for (int y = 0; y < pattern->height; ++y) {
                for (int x = 0; x < pattern->width; ++x) {
                    pattern->cell(x, y).setAcrossClue(0);
                    pattern->cell(x, y).setDownClue(0);
                }
            }
            GeneratorRequest request;
            request.pattern = pattern;
            request.seed = i + 1;
            request.maxTries = 30;
            const std::clock_t start = std::clock();
            const GeneratedPuzzle made = tallix::GenerateUniquePuzzle(request);
            seconds.push_back(double(std::clock() - start) / CLOCKS_PER_SEC);
            ++tried;
            filled += made.outcome == GeneratorOutcome::kMade ? 1 : 0;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    bench.counters["patterns"] = tried;
    bench.counters["filled"] = tried > 0 ? double(filled) / tried : 0;
    bench.counters["medianSeconds"] = seconds.empty() ? 0 : seconds[seconds.size() / 2];
    bench.counters["slowestSeconds"] = seconds.empty() ? 0 : seconds.back();
}
BENCHMARK(PublishedPatterns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
