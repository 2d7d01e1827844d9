// What a trial step puts back after each assumption it tries: the grid and the count of open
// cells. Only the analyser keeps one, for the length of a trial step; it is not part of the
// puzzle and never reaches the .sum file.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

struct TrialSnapshot {
    Cell grid[kGridColumns][kGridRows] = {};
    std::int16_t emptyCount = 0;
};

void SaveTrialSnapshot(const Puzzle& puzzle, const Analysis& analysis, TrialSnapshot& snapshot);

// Gives back grid and emptyCount as saved; status, comboMask and the counters stay as they are.
void RestoreTrialSnapshot(const TrialSnapshot& snapshot, Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix
