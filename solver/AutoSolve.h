// >>> TEAM NOTE from the lead (temporary; remove this block before you commit this file): before
// >>> writing code, read /tmp/TEAM-RULES.md: the rules for everyone in this tree (secrecy rule,
// >>> never mention the specification in code/comments/commits, git discipline, your own build
// >>> directory, tests policy, final report). They apply to you.
// The analyser: solves the puzzle in grid from its clues and leaves the verdict in status
// (1 contradiction, 2 beyond its methods, 7 solved), with trialRounds and the error place.
#pragma once

#include "model/PuzzleState.h"

namespace tallix {

void AutoSolve(PuzzleState& state);

}  // namespace tallix
