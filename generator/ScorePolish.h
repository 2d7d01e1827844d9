// Brings a puzzle's difficulty score into a range by small changes: another digit in one cell
// at a time, kept when the analyser still solves the puzzle without a trial step (so it stays
// unique) and the score comes no farther from the range. A change is only tried when it moves
// the cell's runs the right way (toward fewer combinations to lower the score, more to raise
// it), which makes most of them worth the analysis.
#pragma once

#include <atomic>

#include "generator/GeneratorRandom.h"
#include "generator/GridPlan.h"
#include "solver/score/DifficultyScore.h"

namespace tallix {

struct ScoreRange {
    double lowest = -1;  // negative: no bound
    double highest = -1;
    // How far the score lies outside the range (0 inside).
    double Distance(double score) const;
};

// At most `analyses` changes are analysed. The plan must be one the analyser solves without a
// trial step; it stays one. Returns its score as left.
DifficultyScore PolishScore(GridPlan& plan, bool nonConsecutive, const ScoreRange& range,
                            int analyses, GeneratorRandom& random,
                            const std::atomic<bool>* cancel = nullptr);

}  // namespace tallix
