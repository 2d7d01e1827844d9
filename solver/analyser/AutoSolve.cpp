#include "solver/analyser/AutoSolve.h"

#include "model/board/StatusText.h"
#include "solver/analyser/FastAnalysis.h"
#include "solver/runs/RunTables.h"
#include "solver/analyser/SolverDriver.h"

namespace tallix {

void AutoSolve(Puzzle& state) {
    PrepareAnalysis(state);
    InitialRunFilter(state);
    FastAnalysis analysis(state);
    analysis.Run();
}

void AnalyseAsAutoSolveButton(Puzzle& state) {
    state.status = kStatusNone;
    AutoSolve(state);
    state.mode = Mode::AutoSolved;
}

}  // namespace tallix
