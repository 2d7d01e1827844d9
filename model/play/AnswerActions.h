// What a player does while answering, as undoable actions: a digit entered or erased (one slot
// of the answer history, plus the marks an entry takes away) and the pencil marks (a toggle, a
// cleared cell, every empty cell filled). Undo and redo take them back and put them back in one
// order; the digits keep the answer history's semantics (model/play/AnswerHistory.h).
#pragma once

#include <optional>

#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"
#include "model/play/PlacementCheck.h"

namespace tallix {

// After the digit of (x, y) was entered or erased: records the history entry (valueBefore, as
// RecordHistoryEntry) and, in the modes that hold marks, for an entry takes away the cell's own
// marks and the digit's marks from the other cells of its two runs, undoable with the entry. In
// auto-solved mode the flags are the analyser's candidates and stay as they are.
void RecordAnswerAction(Puzzle& puzzle, RedoRecord& redo, int x, int y, int valueBefore);

// selectedNumber into the empty white cell (x, y) of an answer mode when the placement check
// allows it (the status byte shows the verdict too); the first entry of answer start goes on
// answering. The placement check's verdict, or nothing when the cell or the mode takes no digit.
std::optional<Placement> EnterDigit(Puzzle& puzzle, RedoRecord& redo, int x, int y);
// While answering, empties the digit cell (x, y) with a history entry and status None; false when
// nothing was erased (any other mode, a cell without a digit).
bool EraseDigit(Puzzle& puzzle, RedoRecord& redo, int x, int y);

// Toggles the mark of digit (1..9) in the empty white cell (x, y); false when the cell or the
// mode takes no marks.
bool TogglePencilMark(Puzzle& puzzle, RedoRecord& redo, int x, int y, int digit);
// Clears the marks of the empty white cell (x, y); false when it has none.
bool ClearPencilMarks(Puzzle& puzzle, RedoRecord& redo, int x, int y);
// Marks in every empty white cell exactly the digits the placement check allows there; one step.
// False when no cell changes.
bool FillPencilMarks(Puzzle& puzzle, RedoRecord& redo);

// Puts back in every empty white cell the flags it had before the marks made since the journal
// began (on the way to creation mode, whose flag bytes are the board's own, as a loaded file
// left them). Nothing can be undone after it: the caller forgets the journal.
void TakeBackPencilMarks(Puzzle& puzzle, const RedoRecord& redo);

// Whether undo has a step to take back in this mode: an entry or erase while answering, a mark
// step in both answer modes.
bool CanUndoAnswerAction(const Puzzle& puzzle, const RedoRecord& redo);
// Whether redo has an action to put back in this mode.
bool CanRedoAnswerAction(const Puzzle& puzzle, const RedoRecord& redo);
// Takes back the last action; false (nothing changed) when there is none.
bool UndoAnswerAction(Puzzle& puzzle, RedoRecord& redo);
// Puts back the action undone last; false (nothing changed) when there is none.
bool RedoAnswerAction(Puzzle& puzzle, RedoRecord& redo);

}  // namespace tallix
