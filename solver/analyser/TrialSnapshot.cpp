/*
 * Copies the whole grid and the open-cell count into the snapshot and back with memcpy, leaving
 * everything else in the puzzle and analysis as it is.
 */
#include "solver/analyser/TrialSnapshot.h"

#include <cstring>

namespace tallix {

void SaveTrialSnapshot(const Puzzle& puzzle, const Analysis& analysis, TrialSnapshot& snapshot) {
    std::memcpy(snapshot.grid, puzzle.grid, sizeof puzzle.grid);
    snapshot.emptyCount = analysis.emptyCount;
}

void RestoreTrialSnapshot(const TrialSnapshot& snapshot, Puzzle& puzzle, Analysis& analysis) {
    std::memcpy(puzzle.grid, snapshot.grid, sizeof puzzle.grid);
    analysis.emptyCount = snapshot.emptyCount;
}

}  // namespace tallix
