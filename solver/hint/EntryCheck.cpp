/*
 * Tells whether a puzzle's entries can be checked and, when its count found exactly one solution,
 * compares each digit-holding cell with that solution, counting entries and open cells. The
 * well-formedness fault is reported first, then no solution, then two or more.
 */
#include "solver/hint/EntryCheck.h"

#include "model/board/RunWalk.h"

namespace tallix {

EntryCheck CheckEntries(const Puzzle& puzzle, const SolutionCount& count) {
    EntryCheck check;
    if (!count.wellFormed.ok()) {
        check.verdict = EntryVerdict::kNotAPuzzle;
        check.place = count.wellFormed.place;
        return check;
    }
    if (count.count == 0) {
        check.verdict = EntryVerdict::kNoSolution;
        return check;
    }
    if (count.count >= 2) {
        check.verdict = EntryVerdict::kNotUnique;
        check.place = CellPlace(count.differColumn, count.differRow);
        return check;
    }
    // Columns outer, rows inner: `wrong` fills column by column, so its front is the first
    // mismatch in board order.
    for (int x = 0; x < BoardColumns(puzzle); ++x) {
        for (int y = 0; y < BoardRows(puzzle); ++y) {
            const Cell& cell = puzzle.grid[x][y];
            if (cell.isEmptyWhite()) {
                ++check.openCells;
            } else if (cell.holdsDigit()) {
                ++check.entries;
                // With a count of exactly one, `first` is the only solution.
                if (cell.digit() != count.first.digit[x][y]) {
                    check.wrong.push_back(CellPlace(x, y));
                }
            }
        }
    }
    return check;
}

}  // namespace tallix
