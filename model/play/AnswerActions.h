// What a player does while answering, as undoable actions: a digit entered or erased (one slot
// of the answer history, plus the marks an entry takes away) and the pencil marks (a toggle, a
// cleared cell, every empty cell filled). Undo and redo take them back and put them back in one
// order; the digits keep the answer history's semantics (model/play/AnswerHistory.h).
#pragma once

#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"

namespace tallix {

// After the digit of (x, y) was entered or erased: records the history entry (valueBefore, as
// RecordHistoryEntry) and, for an entry, takes away the cell's own marks and the digit's marks
// from the other cells of its two runs, undoable with the entry.
void RecordAnswerAction(Puzzle& state, RedoRecord& redo, int x, int y, int valueBefore);

// Toggles the mark of digit (1..9) in the empty white cell (x, y); false when the cell or the
// mode takes no marks.
bool TogglePencilMark(Puzzle& state, RedoRecord& redo, int x, int y, int digit);
// Clears the marks of the empty white cell (x, y); false when it has none.
bool ClearPencilMarks(Puzzle& state, RedoRecord& redo, int x, int y);
// Marks in every empty white cell exactly the digits the placement check allows there; one step.
// False when no cell changes.
bool FillPencilMarks(Puzzle& state, RedoRecord& redo);

// Whether undo has a step to take back in this mode: an entry or erase while answering, a mark
// step in both answer modes.
bool CanUndoAnswerAction(const Puzzle& state, const RedoRecord& redo);
// Takes back the last action; false (nothing changed) when there is none.
bool UndoAnswerAction(Puzzle& state, RedoRecord& redo);
// Puts back the action undone last; false (nothing changed) when there is none.
bool RedoAnswerAction(Puzzle& state, RedoRecord& redo);

}  // namespace tallix
