// Undo and redo over the whole session: the answer's entries and marks (model/play/AnswerActions.h)
// and the board steps between them (a reset, a cleared board, a change of mode, an analysis, a
// creation edit), taken back and put back in the order they were made. A board step keeps the
// whole board and its answer steps as they were, so the answer steps after it are always newer
// than it: undo takes them back first, and reaches the board step when none is left. Entries
// older than every board step (a loaded file's) are undone with the answer's semantics alone.
#pragma once

#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"

namespace tallix {

// Before a change of the whole board: the board as it is becomes one step to undo. Nothing
// undone, answer step or board step, can be redone after it; the oldest board step makes room
// beyond BoardTimeline::kCapacity.
void RecordBoardStep(const Puzzle& puzzle, RedoRecord& redo);

// Whether undo (redo) has something to take back (put back) now, for the keys and menu items.
bool CanUndoLastAction(const Puzzle& puzzle, const RedoRecord& redo);
bool CanRedoLastAction(const Puzzle& puzzle, const RedoRecord& redo);
// Takes back the newest action, an answer step or a board step; false (nothing changed) when
// there is none.
bool UndoLastAction(Puzzle& puzzle, RedoRecord& redo);
// Puts back the action undone last; false (nothing changed) when there is none.
bool RedoLastAction(Puzzle& puzzle, RedoRecord& redo);

}  // namespace tallix
