// The analyser and the difficulty score on the published puzzles of the shared corpus: the CPU
// time of each puzzle's analysis (the fastest of several runs), the slowest puzzles, and what
// the score costs beside the analysis it scores (the score analyses once more, counting).
// Not a Google Benchmark case: one figure per puzzle is what is wanted.
//
//   build/bench/solver_published [--repeat N] [--slowest K] [--only KEY]
//
// The corpus is $TALLIX_CORPUS or ../shared/corpus/external beside the project.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PublishedBenchOptions.h"
#include "solver/analyser/AutoSolve.h"
#include "solver/score/DifficultyScore.h"
#include "support/PublishedCorpus.h"

namespace {

using tallix::Puzzle;
using tallix::bench::CpuSeconds;

// The fastest of `repeat` runs of work(), in milliseconds.
template <typename Work>
double FastestMs(int repeat, Work&& work) {
    double best = 1e30;
    for (int i = 0; i < repeat; ++i) {
        const double start = CpuSeconds();
        work();
        best = std::min(best, (CpuSeconds() - start) * 1e3);
    }
    return best;
}

struct Figures {
    std::string name;
    int trialRounds = 0;
    double analysisMs = 0;
    double scoreMs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    tallix::bench::PublishedBenchOptions options;
    if (!tallix::bench::ReadPublishedBenchOptions(argc, argv, true, options)) {
        return 2;
    }
    const int repeat = options.repeat;
    const std::string directory = tallix::test::CorpusDirectory(TALLIX_PROJECT_DIR);
    const auto puzzles = tallix::test::ReadPublishedPuzzles(directory);
    if (puzzles.empty()) {
        std::printf("corpus: none at '%s', skipped\n", directory.c_str());
        return 0;
    }
    auto state = std::make_unique<Puzzle>();
    std::vector<Figures> figures;
    double analysisTotal = 0;
    double scoreTotal = 0;
    for (const auto& puzzle : puzzles) {
        if (!options.Wanted(puzzle.key)) {
            continue;
        }
        Figures row;
        row.name = puzzle.name;
        tallix::Analysis analysis;
        row.analysisMs = FastestMs(repeat, [&] {
            *state = *puzzle.state;
            analysis = tallix::Analysis();
            tallix::AutoSolve(*state, analysis);
        });
        row.trialRounds = analysis.trialRounds;
        row.scoreMs = FastestMs(repeat, [&] {
            const tallix::DifficultyScore score = tallix::ScoreDifficulty(*puzzle.state, false);
            if (score.trialRounds != row.trialRounds) {
                std::printf("%s: the score's analysis differs\n", row.name.c_str());
            }
        });
        analysisTotal += row.analysisMs;
        scoreTotal += row.scoreMs;
        figures.push_back(row);
    }
    std::sort(figures.begin(), figures.end(),
              [](const Figures& a, const Figures& b) { return a.analysisMs > b.analysisMs; });
    std::printf("%zu puzzles, fastest of %d runs, CPU ms\n", figures.size(), repeat);
    std::printf("%-24s %7s %10s %10s %7s\n", "slowest to analyse", "trials", "analysis", "score",
                "ratio");
    for (std::size_t i = 0; i < std::min(options.slowest, figures.size()); ++i) {
        const Figures& row = figures[i];
        std::printf("%-24s %7d %10.3f %10.3f %7.2f\n", row.name.c_str(), row.trialRounds,
                    row.analysisMs, row.scoreMs, row.scoreMs / row.analysisMs);
    }
    const auto worstRatio =
        std::max_element(figures.begin(), figures.end(), [](const Figures& a, const Figures& b) {
            return a.scoreMs / a.analysisMs < b.scoreMs / b.analysisMs;
        });
    std::vector<double> analyses;
    for (const Figures& row : figures) {
        analyses.push_back(row.analysisMs);
    }
    std::sort(analyses.begin(), analyses.end());
    std::printf(
        "analysis: total %.1f ms, median %.3f ms; score: total %.1f ms (%.2f x the "
        "analysis)\n",
        analysisTotal, analyses[analyses.size() / 2], scoreTotal, scoreTotal / analysisTotal);
    std::printf("score beside its analysis, worst: %s %.3f ms against %.3f ms (%.2f x)\n",
                worstRatio->name.c_str(), worstRatio->scoreMs, worstRatio->analysisMs,
                worstRatio->scoreMs / worstRatio->analysisMs);
    return 0;
}
