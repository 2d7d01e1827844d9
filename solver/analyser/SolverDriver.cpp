/*
 * Implements the step-by-step analysis on the cell bytes: preparing the board, one unwatched sweep
 * cycle, propagating one assumption, one trial step and the plain whole analysis. A trial step
 * saves a single snapshot and puts the grid back after every assumption. Only the one exclusion it
 * finds outlasts the step.
 */
#include "solver/analyser/SolverDriver.h"

#include "model/board/RunWalk.h"
#include "solver/analyser/TrialSnapshot.h"
#include "solver/runs/RunTables.h"

namespace tallix {

void PrepareAnalysis(Puzzle& puzzle, Analysis& analysis) {
    const int columns = BoardColumns(puzzle);
    const int rows = BoardRows(puzzle);
    // Starts from every cell and loses one per black cell below, leaving the count of white cells,
    // each of which is emptied here.
    analysis.emptyCount = static_cast<std::int16_t>(columns * rows);
    analysis.trialRounds = 0;
    puzzle.status = Status::None;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (!cell.isBlack()) {
                for (int b = 0; b <= 9; ++b) {
                    cell.bytes[b] = 0;
                }
                continue;
            }
            --analysis.emptyCount;
            // A black cell keeps its first three bytes and loses the rest. A run record is opened
            // only for a clue from 3 to 45; any other clue leaves it zeroed.
            for (int b = 3; b <= 9; ++b) {
                cell.bytes[b] = 0;
            }
            for (const Direction direction : kRunDirections) {
                const int clue = cell.clue(direction);
                if (clue >= 3 && clue <= 45) {
                    cell.remainingSum(direction) = static_cast<std::int8_t>(clue);
                    cell.dirty(direction) = 1;
                    cell.remainingCells(direction) =
                        static_cast<std::int8_t>(RunLength(puzzle, x, y, direction));
                }
            }
        }
    }
}

void RunSweepCycle(Puzzle& puzzle, Analysis& analysis) {
    AnalysisWatch unwatched;
    RunWatchedSweepCycle(puzzle, analysis, unwatched);
}

void PropagateAssumption(Puzzle& puzzle, Analysis& analysis, int column, int row, int digit) {
    PlaceDigit(puzzle, analysis, column, row, digit);
    SettleAssumption(puzzle, analysis, [&] { RunSweepCycle(puzzle, analysis); });
}

void EliminateByTrial(Puzzle& puzzle, Analysis& analysis) {
    TrialSnapshot snapshot;
    SaveTrialSnapshot(puzzle, analysis, snapshot);
    const int columns = BoardColumns(puzzle);
    const int rows = BoardRows(puzzle);
    // Cells are tried column by column from column 1 and row 1, digits from 1 up, and the first
    // contradiction decides which candidate goes.
    for (int x = 1; x < columns; ++x) {
        for (int y = 1; y < rows; ++y) {
            if (!puzzle.grid[x][y].isEmptyWhite()) {
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                if (puzzle.grid[x][y].excluded(d) != 0) {
                    continue;
                }
                PropagateAssumption(puzzle, analysis, x, y, d);
                // Restoring leaves status untouched, so the assumption's outcome is read after the
                // grid is back. The exclusion is then written on the restored grid so it survives.
                RestoreTrialSnapshot(snapshot, puzzle, analysis);
                if (puzzle.status == Status::Contradiction) {
                    puzzle.status = Status::None;
                    analysis.comboImpossible = 0;
                    puzzle.grid[x][y].setExcluded(d, 1);
                    return;
                }
            }
        }
    }
    // Every assumption was undone, so the board is as the step found it.
    puzzle.status = Status::Unsolvable;
}

void AutoSolvePlain(Puzzle& puzzle, Analysis& analysis) {
    AnalysisWatch unwatched;
    AnalysePlain(puzzle, analysis, unwatched);
}

}  // namespace tallix
