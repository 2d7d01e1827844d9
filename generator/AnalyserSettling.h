// What the analyser settles without a trial step, and how it scores the puzzle so far: the
// measure for the puzzles it is to solve by its rules alone. The clues' settling
// (CluePropagation.h) is the quicker guide; this is the analyser's own word.
#pragma once

#include <atomic>
#include <vector>

#include "generator/GridPlan.h"
#include "solver/score/DifficultyScore.h"

namespace tallix {

struct AnalyserSettlement {
    DifficultyScore score;  // status 7: solved without a trial step (so unique)
    std::vector<int> open;  // cells (plan indices) left with two candidates or more
    int spare = 0;          // candidates beyond one per cell, over all cells
    bool Solved() const { return score.status == Status::Solved; }
};

// Analyses the puzzle the plan's digits give, up to the first trial step it would need.
AnalyserSettlement SettleByAnalyser(const GridPlan& plan, bool nonConsecutive,
                                    const std::atomic<bool>* cancel = nullptr);

}  // namespace tallix
