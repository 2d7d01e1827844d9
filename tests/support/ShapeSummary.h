// A group of puzzles' shapes in the figures that compare them with the published ones: the
// black share's median, quartiles and largest, and the run and clue shares over all the group's
// runs and clues. For the shape tests and the shape benchmark.
#pragma once

#include <algorithm>
#include <vector>

#include "generator/ShapeStatistics.h"

namespace tallix::test {

struct ShapeSummary {
    int puzzles = 0;
    double blackMedian = 0;
    double blackLowerQuartile = 0;
    double blackUpperQuartile = 0;
    double blackLargest = 0;
    double twoCellRunShare = 0;
    double meanRunLength = 0;
    double oneCombinationShare = 0;
    int blotched = 0;
};

inline ShapeSummary Summarise(const std::vector<ShapeStatistics>& shapes) {
    ShapeSummary summary;
    summary.puzzles = static_cast<int>(shapes.size());
    if (shapes.empty()) {
        return summary;
    }
    std::vector<double> black;
    ShapeStatistics total;
    for (const ShapeStatistics& shape : shapes) {
        black.push_back(shape.BlackShare());
        total.runs += shape.runs;
        total.twoCellRuns += shape.twoCellRuns;
        total.runCells += shape.runCells;
        total.clues += shape.clues;
        total.oneCombinationClues += shape.oneCombinationClues;
        summary.blotched += shape.Blotched() ? 1 : 0;
    }
    std::sort(black.begin(), black.end());
    const std::size_t n = black.size();
    const auto at = [&](double share) { return black[static_cast<std::size_t>(share * (n - 1))]; };
    summary.blackMedian = n % 2 == 1 ? black[n / 2] : (black[n / 2 - 1] + black[n / 2]) / 2;
    summary.blackLowerQuartile = at(0.25);
    summary.blackUpperQuartile = at(0.75);
    summary.blackLargest = black.back();
    summary.twoCellRunShare = total.TwoCellRunShare();
    summary.meanRunLength = total.MeanRunLength();
    summary.oneCombinationShare = total.OneCombinationShare();
    return summary;
}

}  // namespace tallix::test
