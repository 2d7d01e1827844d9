/*
 * Runs an analysis in a fixed order: preparation, the combination filter, then the fast analyser.
 * The button variant clears the status first and marks the board auto-solved afterwards.
 */
#include "solver/analyser/AutoSolve.h"

#include "model/board/StatusText.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/FastAnalysis.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/runs/RunTables.h"

namespace tallix {

void AutoSolve(Puzzle& puzzle, Analysis& analysis) {
    PrepareAnalysis(puzzle, analysis);
    // The filter must come before FastAnalysis, because its constructor copies the cells'
    // candidate flags into its masks.
    InitialRunFilter(puzzle, analysis);
    FastAnalysis(puzzle, analysis).Run();
}

void AnalyseAsAutoSolveButton(Puzzle& puzzle, Analysis& analysis) {
    puzzle.status = Status::None;
    AutoSolve(puzzle, analysis);
    puzzle.mode = Mode::AutoSolved;
}

}  // namespace tallix
