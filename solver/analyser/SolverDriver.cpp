#include "solver/analyser/SolverDriver.h"

#include "solver/analyser/TrialSnapshot.h"
#include "solver/runs/RunTables.h"

namespace tallix {

void PrepareAnalysis(Puzzle& state, Analysis& analysis) {
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    analysis.emptyCount = static_cast<std::int16_t>(columns * rows);
    analysis.trialRounds = 0;
    state.status = Status::None;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Cell& cell = state.grid[x][y];
            if (!cell.isBlack()) {
                for (int b = 0; b <= 9; ++b) {
                    cell.bytes[b] = 0;
                }
                continue;
            }
            --analysis.emptyCount;
            for (int b = 3; b <= 9; ++b) {
                cell.bytes[b] = 0;
            }
            for (Direction direction : {Direction::Across, Direction::Down}) {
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

void RunSweepCycle(Puzzle& state, Analysis& analysis) {
    AnalysisWatch unwatched;
    RunWatchedSweepCycle(state, analysis, unwatched);
}

void PropagateAssumption(Puzzle& state, Analysis& analysis, int column, int row, int digit) {
    PlaceDigit(state, analysis, column, row, digit);
    SettleAssumption(state, analysis, [&] { RunSweepCycle(state, analysis); });
}

void EliminateByTrial(Puzzle& state, Analysis& analysis) {
    TrialSnapshot snapshot;
    SaveTrialSnapshot(state, analysis, snapshot);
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
                PropagateAssumption(state, analysis, x, y, d);
                RestoreTrialSnapshot(snapshot, state, analysis);
                if (state.status == Status::Contradiction) {
                    state.status = Status::None;
                    analysis.comboImpossible = 0;
                    state.grid[x][y].setExcluded(d, 1);
                    return;
                }
            }
        }
    }
    state.status = Status::Unsolvable;
}

void AutoSolvePlain(Puzzle& state, Analysis& analysis) {
    AnalysisWatch unwatched;
    AnalysePlain(state, analysis, unwatched);
}

}  // namespace tallix
