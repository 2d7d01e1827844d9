#include "solver/analyser/TrialSnapshot.h"

#include <cstring>

namespace tallix {

void SaveTrialSnapshot(const Puzzle& state, const Analysis& analysis, TrialSnapshot& snapshot) {
    std::memcpy(snapshot.grid, state.grid, sizeof state.grid);
    snapshot.emptyCount = analysis.emptyCount;
}

void RestoreTrialSnapshot(const TrialSnapshot& snapshot, Puzzle& state, Analysis& analysis) {
    std::memcpy(state.grid, snapshot.grid, sizeof state.grid);
    analysis.emptyCount = snapshot.emptyCount;
}

}  // namespace tallix
