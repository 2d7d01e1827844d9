// Two run rules that only ever rule candidates out: the naked pair and the sum bound.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"
#include "solver/runs/DigitSetTables.h"

namespace tallix {

// Cells with exactly two candidates noted by the pair rule; more are not looked at.
constexpr int kPairTableSize = 10;
// Open cells collected by the bound rule; more are not looked at.
constexpr int kBoundTableSize = 9;

// Extremes used by the bound rule for an open cell that has no candidate left: it counts as a
// cell that could take any digit, so it sharpens no bound of the other cells (the cell itself is
// reported as a contradiction by the single-candidate sweep of the same cycle).
constexpr int kNoCandidateLowest = 1;
constexpr int kNoCandidateHighest = 9;

// The runs each rule visits, by their remaining cells.
constexpr bool PairRuleVisits(int cells) {
    return cells >= 3;
}
constexpr bool BoundRuleVisits(int cells) {
    return cells >= 2 && cells <= 7;
}

// The bound rule for one cell: the digits it keeps when the run's other open cells add up to
// between othersLowest and othersHighest (the sums of their smallest and largest candidates).
constexpr std::uint16_t BoundDigits(int sum, int othersLowest, int othersHighest) {
    return DigitsBetween(sum - othersHighest, sum - othersLowest);
}

// Whether the bound rule takes anything from a cell whose smallest and largest candidates are
// lowest and highest: whether either lies outside BoundDigits.
constexpr bool BoundRuleBites(int sum, int othersLowest, int othersHighest, int lowest,
                              int highest) {
    return highest > sum - othersLowest || lowest < sum - othersHighest;
}

// In a run, the first two open cells left with the same two candidates take those digits away
// from every other cell of the run.
void ApplyNakedPair(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction);

// The pair rule on every run it visits, across before down.
void NakedPairSweep(Puzzle& puzzle, Analysis& analysis);

// In the run, a cell loses the digits that the extremes of the other cells' candidates leave out
// of reach of the remaining sum.
void ApplySumBound(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction);

// The bound rule on every run it visits, across before down.
void SumBoundSweep(Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix
