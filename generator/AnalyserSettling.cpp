/*
 * Writes the plan's digits into a fresh puzzle and has the analyser score it, honouring the
 * non-consecutive rule when asked; when it stops short of solving, it lists the empty white cells
 * that still keep two digits or more and how many spare digits they keep in all.
 */
#include "generator/AnalyserSettling.h"

#include <memory>

#include "model/board/Puzzle.h"

namespace tallix {

AnalyserSettlement SettleByAnalyser(const GridPlan& plan, bool nonConsecutive,
                                    const std::atomic<bool>* cancel) {
    auto puzzle = std::make_unique<Puzzle>();
    WritePuzzle(plan, *puzzle);
    AnalyserSettlement result;
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    result.score = ScoreDifficultyInPlace(*puzzle, analysis, 0, cancel);
    // A solved board comes back with open empty and spare at 0.
    if (result.Solved()) {
        return result;
    }
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            const Cell& cell = puzzle->cell(x, y);
            if (!cell.isEmptyWhite()) {
                continue;  // black, or a digit placed
            }
            int left = 0;
            for (int d = 1; d <= 9; ++d) {
                left += cell.excluded(d) == 0 ? 1 : 0;
            }
            if (left > 1) {
                result.open.push_back(plan.Index(x, y));
                result.spare += left - 1;
            }
        }
    }
    return result;
}

}  // namespace tallix
