#include "solver/analyser/SolverDriver.h"

#include "solver/analyser/TrialSnapshot.h"

namespace tallix {

void PrepareAnalysis(PuzzleState& state) {
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    state.emptyCount = static_cast<std::int16_t>(columns * rows);
    state.trialRounds = 0;
    state.status = 0;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Cell& cell = state.grid[x][y];
            if (!cell.isBlack()) {
                for (int b = 0; b <= 9; ++b) {
                    cell.bytes[b] = 0;
                }
                continue;
            }
            --state.emptyCount;
            for (int b = 3; b <= 9; ++b) {
                cell.bytes[b] = 0;
            }
            for (int direction : {kAcross, kDown}) {
                const int clue = cell.clue(direction);
                if (clue >= 3 && clue <= 45) {
                    cell.remainingSum(direction) = static_cast<std::int8_t>(clue);
                    cell.dirty(direction) = 1;
                    cell.remainingCells(direction) =
                        static_cast<std::int8_t>(RunLength(state, x, y, direction));
                }
            }
        }
    }
}

void RunSweepCycle(PuzzleState& state) {
    AnalysisWatch unwatched;
    RunWatchedSweepCycle(state, unwatched);
}

void PropagateAssumption(PuzzleState& state, int column, int row, int digit) {
    PlaceDigit(state, column, row, digit);
    SettleAssumption(state, [&] { RunSweepCycle(state); });
}

void EliminateByTrial(PuzzleState& state) {
    TrialSnapshot snapshot;
    SaveTrialSnapshot(state, snapshot);
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    for (int x = 1; x < columns; ++x) {
        for (int y = 1; y < rows; ++y) {
            if (!state.grid[x][y].isEmptyWhite()) {
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                if (state.grid[x][y].excluded(d) != 0) {
                    continue;
                }
                PropagateAssumption(state, x, y, d);
                RestoreTrialSnapshot(snapshot, state);
                if (state.status == 1) {
                    state.status = 0;
                    state.comboImpossible = 0;
                    state.grid[x][y].setExcluded(d, 1);
                    return;
                }
            }
        }
    }
    state.status = 2;
}

void AutoSolvePlain(PuzzleState& state) {
    AnalysisWatch unwatched;
    AnalysePlain(state, unwatched);
}

}  // namespace tallix
