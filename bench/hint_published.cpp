// The hint pressed to the end on every published puzzle of the shared corpus with one solution:
// ask for a hint, enter the digit it names, ask again, until the board is full or the rules find
// nothing. Prints the distribution of the CPU time per press (median, 99th percentile, worst),
// the slowest presses, and a digest of every hint given, which must not change when only the
// speed does. The solution count a press starts from is the corpus's own solution (the count
// itself is timed by counter_bench).
//
//   build/bench/hint_published [--slowest K] [--only KEY]
//
// The corpus is $TALLIX_CORPUS or ../shared/corpus/external beside the project.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PublishedBenchOptions.h"
#include "solver/hint/Hint.h"
#include "support/PublishedCorpus.h"

namespace {

using tallix::Puzzle;
using tallix::bench::CpuSeconds;

struct Press {
    double ms;
    int puzzle;
    int number;  // presses before it on that puzzle
};

// FNV-1a over what the hint tells: its outcome, place, digit, rule and reason.
void Digest(std::uint64_t& digest, const tallix::Hint& hint) {
    const tallix::Deduction& d = hint.deduction;
    const int fields[] = {static_cast<int>(hint.outcome),
                          hint.place.column,
                          hint.place.row,
                          d.column,
                          d.row,
                          d.digit,
                          static_cast<int>(d.rule),
                          d.run.column,
                          d.run.row,
                          static_cast<int>(d.run.direction),
                          d.digits,
                          d.missing,
                          d.trialColumn,
                          d.trialRow,
                          d.trialDigit,
                          d.eliminations};
    for (int field : fields) {
        for (int byte = 0; byte < 4; ++byte) {
            digest =
                (digest ^ ((static_cast<unsigned>(field) >> (8 * byte)) & 0xFF)) * 0x100000001B3ull;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    tallix::bench::PublishedBenchOptions options;
    if (!tallix::bench::ReadPublishedBenchOptions(argc, argv, false, options)) {
        return 2;
    }
    const std::string directory = tallix::test::CorpusDirectory(TALLIX_PROJECT_DIR);
    const auto puzzles = tallix::test::ReadPublishedPuzzles(directory);
    if (puzzles.empty()) {
        std::printf("corpus: none at '%s', skipped\n", directory.c_str());
        return 0;
    }
    std::vector<Press> presses;
    std::uint64_t digest = 0xCBF29CE484222325ull;
    int walked = 0;
    int unfinished = 0;
    auto puzzle = std::make_unique<Puzzle>();
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        const auto& published = puzzles[p];
        if (published.knownCount != 1 || !options.Wanted(published.key)) {
            continue;
        }
        tallix::SolutionCount count;
        count.count = 1;
        count.complete = true;
        std::memcpy(count.first.digit, published.solution, sizeof published.solution);
        *puzzle = *published.state;
        ++walked;
        for (int number = 0;; ++number) {
            const double start = CpuSeconds();
            const tallix::Hint hint = tallix::FindHint(*puzzle, false, count);
            presses.push_back({(CpuSeconds() - start) * 1e3, static_cast<int>(p), number});
            Digest(digest, hint);
            if (hint.outcome != tallix::HintOutcome::kNextCell) {
                unfinished += hint.outcome == tallix::HintOutcome::kAllFilled ? 0 : 1;
                break;
            }
            const tallix::Deduction& deduction = hint.deduction;
            puzzle->grid[deduction.column][deduction.row].setDigit(deduction.digit);
        }
    }
    if (presses.empty()) {
        std::printf("no puzzle walked\n");
        return 0;
    }
    std::vector<double> times;
    for (const Press& press : presses) {
        times.push_back(press.ms);
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double fraction) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(fraction * times.size()))];
    };
    std::printf("%d puzzles walked, %zu presses (%d ended before the board was full)\n", walked,
                presses.size(), unfinished);
    std::printf("CPU ms per press: median %.3f, p90 %.3f, p99 %.3f, worst %.3f; total %.0f\n",
                at(0.5), at(0.9), at(0.99), times.back(), [&] {
                    double total = 0;
                    for (double t : times) {
                        total += t;
                    }
                    return total;
                }());
    std::printf("digest of the hints %016llx\n", static_cast<unsigned long long>(digest));
    std::sort(presses.begin(), presses.end(),
              [](const Press& a, const Press& b) { return a.ms > b.ms; });
    std::printf("slowest presses:\n");
    for (std::size_t i = 0; i < std::min(options.slowest, presses.size()); ++i) {
        std::printf("  %-24s press %4d  %8.3f ms\n", puzzles[presses[i].puzzle].name.c_str(),
                    presses[i].number, presses[i].ms);
    }
    return 0;
}
