#include "solver/analyser/TrialSnapshot.h"

#include <cstring>

namespace tallix {

void SaveTrialSnapshot(const Puzzle& state, TrialSnapshot& snapshot) {
    std::memcpy(snapshot.grid, state.grid, sizeof state.grid);
    snapshot.emptyCount = state.emptyCount;
}

void RestoreTrialSnapshot(const TrialSnapshot& snapshot, Puzzle& state) {
    std::memcpy(state.grid, snapshot.grid, sizeof state.grid);
    state.emptyCount = snapshot.emptyCount;
}

}  // namespace tallix
