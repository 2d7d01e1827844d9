// What the generator needs from a solution counter, so that any exact counter can be plugged
// in: the count up to a limit, and a cell where two solutions differ.
#pragma once

#include <atomic>
#include <functional>

#include "model/board/Puzzle.h"

namespace tallix {

struct UniquenessAnswer {
    int count = 0;         // solutions found, at most the limit
    bool complete = true;  // false: stopped (cancelled or out of budget) before the count was sure
    int differX = -1;      // with two solutions found: a cell where they differ
    int differY = -1;
};

// Counts the solutions of the puzzle given by its clues and black cells under the variant (digits
// in the cells are ignored), stopping at the limit. Must be exact when complete.
// CountSolutionsForGenerator below wraps the analyser's counter (solver/counter/SolutionCounter.h).
using SolutionCounter = std::function<UniquenessAnswer(const Puzzle& puzzle, bool nonConsecutive,
                                                       int limit, const std::atomic<bool>* cancel)>;

// The analyser's exact solution counter, in the form above.
UniquenessAnswer CountSolutionsForGenerator(const Puzzle& puzzle, bool nonConsecutive, int limit,
                                            const std::atomic<bool>* cancel);

}  // namespace tallix
