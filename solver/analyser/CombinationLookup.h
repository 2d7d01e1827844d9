// The combination lookup: what a run's remaining sum and cells allow, applied by the analyser
// when an analysis starts and whenever a placed digit shortens a run.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

// Sets comboImpossible and rewrites comboMask for (sum, length): "9" then one character per
// digit, "1" when the digit occurs in no combination. No combination at all: comboImpossible 1
// and nothing excluded.
void LookupCombination(Puzzle& puzzle, Analysis& analysis, int sum, int length);

// Applies the combination lookup to every run whose record waits for it, once per analysis;
// a clue that no combination can make sets status 1 with the error place on the clue.
void InitialRunFilter(Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix
