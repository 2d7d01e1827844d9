// What the clues alone settle: every white cell keeps the digits that take part in some filling
// of each of its runs (distinct digits adding up to the clue, each from its cells' candidates),
// and in the non-consecutive variant a neighbour loses the digits a cell's candidates all touch;
// repeated until nothing changes. Sound: every solution keeps its digit in every cell, so a
// board it settles completely has one solution. Much cheaper than a search or the analyser,
// and the cells it leaves open show where the ambiguity (or the hard part) lies.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/GridPlan.h"

namespace tallix {

// Bit d - 1 on: digit d still possible.
using DigitMask = std::uint16_t;

struct ClueSettlement {
    std::vector<DigitMask> candidates;  // per cell of the plan, [y * width + x]; 0 for black
    std::vector<int> open;              // cells (plan indices) left with two digits or more
    int spare = 0;                      // candidates beyond one per cell, over all cells
};

// The clues are the sums of the plan's digits (every white cell must hold one).
ClueSettlement SettleFromClues(const GridPlan& plan, bool nonConsecutive);

}  // namespace tallix
