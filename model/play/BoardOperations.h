// The two operations that put the whole board back: a new empty board, and the board emptied back
// to its clues.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

// A new empty board of the current size: border column 0 and row 0 black, the rest white,
// history arrays and comboMask zeroed, creation mode, paintStage 1, selectedNumber 3. What was
// undone stays for the caller to forget (ForgetRedo in model/play/AnswerHistory.h).
void ClearBoard(Puzzle& puzzle);

// Removes every digit and all solver data but keeps the black cells and their clues. What was
// undone stays for the caller to forget.
void ResetToStart(Puzzle& puzzle);

}  // namespace tallix
