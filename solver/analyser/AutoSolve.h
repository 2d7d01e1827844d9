// The analyser's entry point: solves the puzzle in grid from its clues on the fast path
// (FastAnalysis.h) and leaves the verdict in status (1 contradiction, 2 beyond its methods,
// 7 solved), with trialRounds and the error place.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

void AutoSolve(Puzzle& state);

// What the auto-solve button does to the puzzle: clears the message, analyses, and leaves the
// board in auto-solved mode. The editor, tallix-cli solve and render all go through here.
void AnalyseAsAutoSolveButton(Puzzle& state);

}  // namespace tallix
