// The answer history: a stack of at most kHistoryCapacity entries, each the cell and the digit it
// held before the action (0 when it was empty). Undo in answer mode takes entries back; redo puts
// back what undo took, until a new entry, an erase, a reset or another puzzle makes it stale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "model/board/Puzzle.h"
#include "model/play/PencilJournal.h"

namespace tallix {

// The entries that undo took back, for redo. They stay in memory, in the editor's session: the
// .sum file never holds them. They are the history slots from historyCount on, count of them,
// the last one undone first; content[slot] is what the slot's cell held when its entry was
// undone.
struct AnswerRedo {
    std::int16_t count = 0;
    std::int8_t content[kHistoryCapacity] = {};
    // The pencil marks' steps around the entries (model/play/AnswerActions.h); forgotten with
    // the rest.
    PencilJournal pencil;
};

// A change of the whole board (a button beside it, a creation edit): the board and its answer
// steps as they were on the other side of it, before it while it is done, after it while it is
// undone.
struct BoardStep {
    Puzzle puzzle;
    AnswerRedo answer;
};

// The session's board steps, in memory only (model/play/BoardUndo.h). Each step copies the
// whole board (about 12 KB), so only the newest kCapacity are kept, done and undone together.
struct BoardTimeline {
    static constexpr std::size_t kCapacity = 100;
    std::deque<BoardStep> done;    // oldest first; the last is undone first
    std::deque<BoardStep> undone;  // the last is redone first
};

// Everything undo and redo need beside the puzzle: the answer's entries and marks, and the
// board steps between them.
struct RedoRecord : AnswerRedo {
    BoardTimeline board;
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
// Nothing can be undone or redone any more, digits, marks or board steps: another puzzle.
void ForgetRedo(RedoRecord& redo);
// The answer's entries and mark steps alone are forgotten, undone or not: the answer starts
// afresh (a reset, a cleared board, a change of mode), a board step remembers them.
void ForgetAnswerSteps(AnswerRedo& redo);
// Nothing undone can be redone any more, digits, marks or board steps; what can be undone stays:
// the board stays as it is under a new name (Ctrl+N), or a new action follows.
void DropRedo(RedoRecord& redo);

}  // namespace tallix
