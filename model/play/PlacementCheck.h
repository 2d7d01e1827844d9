// The rule for entering a digit by hand.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

enum class Placement {
    Allowed,
    Refused,
};

// Whether selectedNumber may go into the empty white cell (x, y): the digit must not repeat one
// of its runs, complete a run with another sum than the clue, or bring an incomplete run to its
// clue or beyond. The status byte follows the verdict (None or Refused), and the file stores it.
Placement CheckPlacement(Puzzle& puzzle, int x, int y);

// The same rule for any digit, without touching the status.
bool DigitAllowed(const Puzzle& puzzle, int x, int y, int digit);

}  // namespace tallix
