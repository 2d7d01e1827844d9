// The answer history: a stack of at most kHistoryCapacity entries, each the cell and the digit it
// held before the action (0 when it was empty).
#include "model/play/AnswerHistory.h"

#include <algorithm>

#include "model/board/StatusText.h"

namespace tallix {

void RecordHistoryEntry(Puzzle& state, RedoRecord& redo, int x, int y, int value) {
    // The new entry takes the slot of the first entry to redo; the pencil journal keeps its
    // steps for the caller to follow. No board step undone can come back after it either.
    redo.count = 0;
    redo.board.undone.clear();
    // The reader refuses a count outside 0..capacity; the clamp keeps any other state in bounds.
    int count = std::clamp<int>(state.historyCount, 0, kHistoryCapacity);
    if (count == kHistoryCapacity) {
        // Full: the oldest entry makes room, so the newest ones can still be undone.
        std::copy(state.historyValue + 1, state.historyValue + count, state.historyValue);
        std::copy(state.historyColumn + 1, state.historyColumn + count, state.historyColumn);
        std::copy(state.historyRow + 1, state.historyRow + count, state.historyRow);
        --count;
    }
    state.historyColumn[count] = static_cast<std::int16_t>(x);
    state.historyRow[count] = static_cast<std::int16_t>(y);
    state.historyValue[count] = static_cast<std::int16_t>(value);
    state.historyCount = static_cast<std::int16_t>(count + 1);
}

bool UndoLastEntry(Puzzle& state, RedoRecord& redo) {
    if (state.historyCount <= 0) {
        return false;
    }
    const int last = std::min<int>(state.historyCount, kHistoryCapacity) - 1;
    if (state.historyCount > kHistoryCapacity || redo.count < 0 ||
        redo.count > kHistoryCapacity - state.historyCount) {
        // A count beyond the arrays (only a state built in code has one): the slots above the
        // last were never entries, so nothing after this one can be redone.
        redo.count = 0;
    }
    const int x = state.historyColumn[last];
    const int y = state.historyRow[last];
    const int value = state.historyValue[last];
    // Undo does not look at what the cell holds now. The reader refuses entries off the board or
    // with a value that is no digit; should a state still hold one, the cell is left alone or
    // emptied.
    std::int8_t undone = kEmptyWhite;
    if (state.onBoard(x, y) && state.inGrid(x, y)) {
        Cell& cell = state.cell(x, y);
        undone = cell.content();
        if (value >= 1 && value <= 9) {
            cell.setDigit(value);
        } else {
            cell.setContent(kEmptyWhite);
        }
    }
    redo.content[last] = undone;
    redo.count = static_cast<std::int16_t>(redo.count + 1);
    state.historyCount = static_cast<std::int16_t>(last);
    state.status = Status::None;
    return true;
}

bool RedoLastEntry(Puzzle& state, RedoRecord& redo) {
    const int slot = state.historyCount;
    if (redo.count <= 0 || slot < 0 || slot >= kHistoryCapacity) {
        return false;
    }
    // The slot still holds the entry undo took back: undo leaves the arrays as they are.
    const int x = state.historyColumn[slot];
    const int y = state.historyRow[slot];
    if (state.onBoard(x, y) && state.inGrid(x, y)) {
        state.cell(x, y).setContent(redo.content[slot]);
    }
    state.historyCount = static_cast<std::int16_t>(slot + 1);
    redo.count = static_cast<std::int16_t>(redo.count - 1);
    state.status = Status::None;
    return true;
}

void ForgetRedo(RedoRecord& redo) {
    ForgetAnswerSteps(redo);
    redo.board = BoardTimeline{};
}

void ForgetAnswerSteps(AnswerRedo& redo) {
    redo.count = 0;
    redo.pencil = PencilJournal{};
}

void DropRedo(RedoRecord& redo) {
    redo.board.undone.clear();
    redo.count = 0;
    PencilJournal& journal = redo.pencil;
    journal.done = std::clamp(journal.done, 0, static_cast<int>(journal.steps.size()));
    journal.steps.resize(static_cast<std::size_t>(journal.done));
}

}  // namespace tallix
