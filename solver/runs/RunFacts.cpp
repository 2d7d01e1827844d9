/*
 * Reads one run of the board as a player sees it. FactsOfRun walks the run's cells, adds up the
 * digits entered and counts the open cells. It then scans the digit-set table's combinations for
 * that open-cell count and remaining sum, keeping only those that use no entered digit. RunThrough
 * and PositionInRun instead walk from a white cell back to its clue cell.
 */
#include "solver/runs/RunFacts.h"

#include "model/board/RunWalk.h"
#include "solver/runs/DigitSetTables.h"

namespace tallix {

RunFacts FactsOfRun(const Puzzle& puzzle, const RunPlace& run) {
    RunFacts facts;
    // A run place outside the grid yields the default facts: zero clue, length and combinations.
    if (!puzzle.inGrid(run.column, run.row)) {
        return facts;
    }
    facts.clue = puzzle.cell(run.column, run.row).clue(run.direction);
    int enteredSum = 0;
    WalkRun(puzzle, run.column, run.row, run.direction, [&](const Cell& cell, int, int) {
        ++facts.length;
        if (cell.holdsDigit()) {
            enteredSum += cell.digit();
            facts.entered = static_cast<std::uint16_t>(facts.entered | DigitBit(cell.digit()));
        } else {
            ++facts.openCells;
        }
    });
    facts.openSum = facts.clue - enteredSum;
    // The guard keeps the combination key inside the table; otherwise combinations stays 0. For
    // example, a clue of 10 over two cells, one holding 3, gives openCells 1 and openSum 7, and
    // the set {7} is kept unless 7 is entered.
    if (facts.openCells <= digitsets::kMaxLength && facts.openSum >= 0 &&
        facts.openSum <= digitsets::kMaxSum) {
        const auto& tables = digitsets::kTables;
        const int key = digitsets::CombinationKey(facts.openCells, facts.openSum);
        for (int i = tables.combinationStart[key]; i < tables.combinationStart[key + 1]; ++i) {
            const std::uint16_t combination = tables.combinations[i];
            // A combination that repeats an entered digit cannot complete the run, because the
            // run's digits must all differ.
            if ((combination & facts.entered) == 0) {
                ++facts.combinations;
                facts.digits = static_cast<std::uint16_t>(facts.digits | combination);
                facts.onlyCombination = combination;
            }
        }
    }
    // onlyCombination holds the last kept set, so it is cleared unless exactly one set was kept.
    if (facts.combinations != 1) {
        facts.onlyCombination = 0;
    }
    return facts;
}

bool RunThrough(const Puzzle& puzzle, int column, int row, Direction direction, RunPlace& run) {
    run.direction = direction;
    return WalkToRunClue(puzzle, column, row, direction, run.column, run.row,
                         [](const Cell&, int, int) {});
}

int PositionInRun(const Puzzle& puzzle, int column, int row, Direction direction) {
    // The result starts at 1 and gains one for each call of the walk's callback.
    int position = 1;
    int clueColumn = 0;
    int clueRow = 0;
    WalkToRunClue(puzzle, column, row, direction, clueColumn, clueRow,
                  [&position](const Cell&, int, int) { ++position; });
    return position;
}

}  // namespace tallix
