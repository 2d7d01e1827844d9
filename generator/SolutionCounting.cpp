/*
 * Adapts CountSolutions to UniquenessAnswer. The count is complete only when the counter finished,
 * was not cancelled and judged the puzzle well formed. The differing cell is copied only with two
 * or more solutions; otherwise it stays -1.
 */
#include "generator/SolutionCounting.h"

#include "solver/counter/SolutionCounter.h"

namespace tallix {

UniquenessAnswer CountSolutionsForGenerator(const Puzzle& puzzle, bool nonConsecutive, int limit,
                                            const std::atomic<bool>* cancel) {
    CountOptions options;
    options.limit = limit;
    options.nonConsecutive = nonConsecutive;
    options.cancel = cancel;
    const SolutionCount count = CountSolutions(puzzle, options);
    UniquenessAnswer answer;
    answer.count = count.count;
    answer.complete = count.complete && !count.cancelled && count.wellFormed.ok();
    if (count.count >= 2) {
        answer.differX = count.differColumn;
        answer.differY = count.differRow;
    }
    return answer;
}

}  // namespace tallix
