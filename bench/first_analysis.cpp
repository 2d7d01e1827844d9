// The first analysis of a process against the next ones: whatever the analyser builds on first
// use shows up as the difference. Not a Google Benchmark case, since those only see warm runs;
// run the program itself many times for process-level figures:
//
//   build/bench/first_analysis                      # microseconds: first, second, median of 100
//   hyperfine -N --warmup 20 --runs 300 'build/bench/first_analysis --once'
//   perf stat -e instructions build/bench/first_analysis --once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "solver/analyser/AutoSolve.h"
#include "support/PuzzleGenerator.h"

namespace {

double AnalyseMicroseconds(const tallix::Puzzle& puzzle, tallix::Puzzle& working) {
    working = puzzle;
    tallix::Analysis analysis;
    const auto start = std::chrono::steady_clock::now();
    tallix::AutoSolve(working, analysis);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    // The small board of solver_bench: 6 x 6.
    auto puzzle = std::make_unique<tallix::Puzzle>();
    tallix::test::GeneratorOptions options;
    options.width = 6;
    options.height = 6;
    options.blackPercent = 30;
    tallix::test::GeneratePuzzle(*puzzle, 3, options);
    auto state = std::make_unique<tallix::Puzzle>();

    const double first = AnalyseMicroseconds(*puzzle, *state);
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        return 0;
    }
    const double second = AnalyseMicroseconds(*puzzle, *state);
    std::vector<double> later;
    for (int i = 0; i < 100; ++i) {
        later.push_back(AnalyseMicroseconds(*puzzle, *state));
    }
    std::nth_element(later.begin(), later.begin() + 50, later.end());
    std::printf("first %.1f us, second %.1f us, median of the next 100 %.1f us (status %d)\n",
                first, second, later[50], static_cast<int>(state->status));
    return 0;
}
