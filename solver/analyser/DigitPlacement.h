// Placing a digit with all its consequences, and the two single rules built on it.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

// Writes the digit into the empty white cell, rules it out in the rest of both runs, brings both
// run records up to date and re-filters their remaining cells; in the non-consecutive variant
// the neighbouring digits leave the four neighbours. comboImpossible says whether a run of the
// cell can no longer be completed. A neighbour that already holds a digit one apart sets status
// 1 and ends the placement at once (emptyCount and sweepChanged then stay as they were).
void PlaceDigit(Puzzle& state, Analysis& analysis, int column, int row, int digit);

// Gives every empty cell with a single candidate its digit; stops with status 1 at the first
// empty cell that has none left or at which comboImpossible is raised.
void SingleCandidateSweep(Puzzle& state, Analysis& analysis);

// In the run, a digit that only one cell still allows becomes that cell's only candidate.
void ApplyHiddenSingle(Puzzle& state, Analysis& analysis, int column, int row, Direction direction);

// The hidden-single rule on every run whose remaining digits form a single combination.
void HiddenSingleSweep(Puzzle& state, Analysis& analysis);

}  // namespace tallix
