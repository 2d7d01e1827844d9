/*
 * Runs a full analysis in a fixed order: preparation, the initial run filter, then the fast
 * analysis loop; the button variant clears status first and marks the mode auto-solved afterwards.
 */
#include "solver/AutoSolve.h"

#include "model/StatusText.h"
#include "solver/FastAnalysis.h"
#include "solver/RunTables.h"
#include "solver/SolverDriver.h"

namespace tallix {

void AutoSolve(PuzzleState& state) {
    PrepareAnalysis(state);
    InitialRunFilter(state);
    FastAnalysis analysis(state);
    analysis.Run();
}

void AnalyseAsAutoSolveButton(PuzzleState& state) {
    state.status = kStatusNone;
    AutoSolve(state);
    state.mode = Mode::AutoSolved;
}

}  // namespace tallix
