// What of a puzzle is the player's work, as bytes to compare: the .sum file's bytes with what a
// save would write but nobody made left out, so a board equal to the one last opened or saved
// compares equal however it was reached (an entry undone, a mark taken back).
#pragma once

#include <string>

#include "model/board/Puzzle.h"

namespace tallix {

// The .sum bytes of the puzzle with these fixed: the paint stage (the view's own progress), the
// digit chosen on the digit bar (a tool, not work), the status (the message line's verdicts and
// passing messages), the analyser's combination text and the history slots past its count (what
// undo left behind, unreachable).
std::string WorkBytes(const Puzzle& state);

}  // namespace tallix
