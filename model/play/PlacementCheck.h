// The rule for entering a digit by hand.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

// Sets status 0 when selectedNumber may go into the empty white cell (x, y), else 6: the digit
// must not repeat one of its runs, complete a run with another sum than the clue, or bring an
// incomplete run to its clue or beyond.
void CheckPlacement(Puzzle& state, int x, int y);

}  // namespace tallix
