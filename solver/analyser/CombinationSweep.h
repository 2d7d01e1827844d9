// The combination rule: a digit that no cell of a run allows any more rules out every
// combination that contains it, and with them the digits that only those combinations used.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

// The runs the rule visits, by their remaining cells.
constexpr bool CombinationRuleVisits(int cells) {
    return cells >= 2 && cells <= 7;
}

// Rules the digit out in every cell of the run; raises sweepChanged when a flag turns to 1.
void ExcludeInRun(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit,
                  Direction direction);

// Number of cells of the run that still allow the digit.
int CountInRun(Puzzle& puzzle, int column, int row, int digit, Direction direction);

// The digits that a run with these remaining cells and sum loses when the digit is missing
// from all its cells (0: no effect). Only runs the rule visits are considered.
std::uint16_t CombinationRuleExclusions(int cells, int sum, int missingDigit);

// The combination rule on one run, from the record of that direction in its clue cell.
void ApplyCombinationRule(Puzzle& puzzle, Analysis& analysis, int column, int row,
                          Direction direction);

// The combination rule on every run it visits, across before down.
void CombinationSweep(Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix
