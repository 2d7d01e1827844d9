// The answer history: a stack of at most kHistoryCapacity entries, each the cell and the digit it
// held before the action (0 when it was empty). Undo in answer mode takes entries back; redo puts
// back what undo took, until a new entry, an erase, a reset or another puzzle makes it stale.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"
#include "model/play/PencilJournal.h"

namespace tallix {

// The entries that undo took back, for redo. They stay in memory, in the editor's session: the
// .sum file never holds them. They are the history slots from historyCount on, count of them,
// the last one undone first; content[slot] is what the slot's cell held when its entry was
// undone.
struct RedoRecord {
    std::int16_t count = 0;
    std::int8_t content[kHistoryCapacity] = {};
    // The pencil marks' steps around the entries (model/play/AnswerActions.h); forgotten with
    // the rest.
    PencilJournal pencil;
};

// Appends the entry (x, y, value) to the answer history. A full history drops its oldest entry
// to make room, so a large board can still be solved by hand to the end. Nothing undone can be
// redone after it.
void RecordHistoryEntry(Puzzle& puzzle, RedoRecord& redo, int x, int y, int value);
// Takes back the last entry of the history; false (and nothing changed) when there is none.
// The entry can be redone.
bool UndoLastEntry(Puzzle& puzzle, RedoRecord& redo);
// Puts back the entry undone last; false (and nothing changed) when there is none.
bool RedoLastEntry(Puzzle& puzzle, RedoRecord& redo);
// Nothing undone can be redone any more, and no mark step undone: a reset, a cleared board,
// another puzzle.
void ForgetRedo(RedoRecord& redo);
// Nothing undone can be redone any more, digits or marks; what can be undone stays: the board
// stays as it is under a new name (Ctrl+N).
void DropRedo(RedoRecord& redo);

}  // namespace tallix
