// The answer history: a stack of at most kHistoryCapacity entries, each the cell and the digit it
// held before the action (0 when it was empty). Undo in answer mode takes entries back.
#pragma once

#include "model/PuzzleState.h"

namespace tallix {

// Appends the entry (x, y, value) to the answer history. A full history drops its oldest entry
// to make room, so a large board can still be solved by hand to the end.
void RecordHistoryEntry(PuzzleState& state, int x, int y, int value);
// Takes back the last entry of the history; false (and nothing changed) when there is none.
bool UndoLastEntry(PuzzleState& state);

}  // namespace tallix
