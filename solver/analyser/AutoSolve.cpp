#include "solver/analyser/AutoSolve.h"

#include "model/board/StatusText.h"
#include "solver/analyser/CombinationLookup.h"
#include "solver/analyser/FastAnalysis.h"
#include "solver/analyser/SolverDriver.h"
#include "solver/runs/RunTables.h"

namespace tallix {

void AutoSolve(Puzzle& state, Analysis& analysis) {
    PrepareAnalysis(state, analysis);
    InitialRunFilter(state, analysis);
    FastAnalysis(state, analysis).Run();
}

void AnalyseAsAutoSolveButton(Puzzle& state, Analysis& analysis) {
    state.status = Status::None;
    AutoSolve(state, analysis);
    state.mode = Mode::AutoSolved;
}

}  // namespace tallix
