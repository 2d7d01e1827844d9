// The analyser's entry point: solves the puzzle in grid from its clues on the fast path
// (FastAnalysis.h), under the rules of the analysis, and leaves the verdict in the puzzle's
// status (Contradiction, Unsolvable or Solved) and trialRounds and the error place in the
// analysis.
#pragma once

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

void AutoSolve(Puzzle& puzzle, Analysis& analysis);

// What the auto-solve button does to the puzzle: clears the message, analyses, and leaves the
// board in auto-solved mode. The editor, tallix-cli solve and render all go through here.
void AnalyseAsAutoSolveButton(Puzzle& puzzle, Analysis& analysis);

}  // namespace tallix
