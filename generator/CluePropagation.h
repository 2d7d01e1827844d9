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

// How far the settling reasons.
enum class ClueReasoning {
    // Every digit that takes part in some filling of each run.
    Exact,
    // What the analyser's combination lookup sees: a cell keeps the digits of the combinations
    // of what its run has left once the settled cells are taken off, a settled digit leaves the
    // rest of its runs (and, non-consecutive, its neighbours lose the digits one apart).
    Lookup,
    // Lookup and the sum bound: a digit goes when the other open cells' smallest or largest
    // candidates put it out of reach of what the run has left.
    Bound,
};

struct ClueSettlement {
    std::vector<DigitMask> candidates;  // per cell of the plan, [y * width + x]; 0 for black
    std::vector<int> open;              // cells (plan indices) left with two digits or more
    int spare = 0;                      // candidates beyond one per cell, over all cells
};

// The clues are the sums of the plan's digits (every white cell must hold one). The weaker
// reasonings settle less: a board Lookup settles, the analyser settles with its lookup alone.
ClueSettlement SettleFromClues(const GridPlan& plan, bool nonConsecutive,
                               ClueReasoning reasoning = ClueReasoning::Exact);

// A quick estimate of SettleFromClues after a small change from `before` (settled as
// `settledBefore`): only the cells within `radius` steps of a changed cell start afresh, the
// others keep what they had. It may settle more than the full settling would (what it keeps
// may have leant on the old clues), never less (by Lookup alone, whose outcome depends on the
// order in which runs settle, now and then a little less); good for ranking changes, not for
// proof.
ClueSettlement SettleNear(const GridPlan& plan, bool nonConsecutive, const GridPlan& before,
                          const ClueSettlement& settledBefore, int radius,
                          ClueReasoning reasoning = ClueReasoning::Exact);

}  // namespace tallix
