// STAND-IN until the analyser's own solution counter arrives: a plain exact backtracking counter
// (fewest-candidates cell first; candidates checked against the combinations left to its two
// runs and, in the non-consecutive variant, its placed neighbours). Good enough for generated
// boards; not meant for the editor.
#pragma once

#include "generator/SolutionCounting.h"

namespace tallix {

// Gives up (complete false) after about nodeBudget search nodes, or when cancel is set.
SolutionCount CountSolutionsStandIn(const PuzzleState& puzzle, int limit,
                                    const std::atomic<bool>* cancel, long nodeBudget = 2000000);

}  // namespace tallix
