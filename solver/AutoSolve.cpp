// Placeholder until the analyser lands: reports that it cannot solve.
#include "solver/AutoSolve.h"

namespace tallix {

void AutoSolve(PuzzleState& state) { state.status = 2; }

}  // namespace tallix
