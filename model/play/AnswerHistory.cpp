// The answer history: a stack of at most kHistoryCapacity entries, each the cell and the digit it
// held before the action (0 when it was empty).
#include "model/play/AnswerHistory.h"

#include <algorithm>

#include "model/board/StatusText.h"

namespace tallix {

void RecordHistoryEntry(Puzzle& puzzle, RedoRecord& redo, int x, int y, int value) {
    // The new entry takes the slot of the first entry to redo; the pencil journal keeps its
    // steps for the caller to follow. No board step undone can come back after it either.
    redo.count = 0;
    redo.board.undone.clear();
    // The reader refuses a count outside 0..capacity; the clamp keeps any other state in bounds.
    int count = std::clamp<int>(puzzle.historyCount, 0, kHistoryCapacity);
    if (count == kHistoryCapacity) {
        // Full: the oldest entry makes room, so the newest ones can still be undone.
        std::copy(puzzle.historyValue + 1, puzzle.historyValue + count, puzzle.historyValue);
        std::copy(puzzle.historyColumn + 1, puzzle.historyColumn + count, puzzle.historyColumn);
        std::copy(puzzle.historyRow + 1, puzzle.historyRow + count, puzzle.historyRow);
        --count;
    }
    puzzle.historyColumn[count] = static_cast<std::int16_t>(x);
    puzzle.historyRow[count] = static_cast<std::int16_t>(y);
    puzzle.historyValue[count] = static_cast<std::int16_t>(value);
    puzzle.historyCount = static_cast<std::int16_t>(count + 1);
}

bool UndoLastEntry(Puzzle& puzzle, RedoRecord& redo) {
    if (puzzle.historyCount <= 0) {
        return false;
    }
    const int last = std::min<int>(puzzle.historyCount, kHistoryCapacity) - 1;
    if (puzzle.historyCount > kHistoryCapacity || redo.count < 0 ||
        redo.count > kHistoryCapacity - puzzle.historyCount) {
        // A count beyond the arrays (only a state built in code has one): the slots above the
        // last were never entries, so nothing after this one can be redone.
        redo.count = 0;
    }
    const int x = puzzle.historyColumn[last];
    const int y = puzzle.historyRow[last];
    const int value = puzzle.historyValue[last];
    // Undo does not look at what the cell holds now. The reader refuses entries off the board or
    // with a value that is no digit; should a state still hold one, the cell is left alone or
    // emptied.
    std::int8_t undone = kEmptyWhite;
    if (puzzle.onBoard(x, y) && puzzle.inGrid(x, y)) {
        Cell& cell = puzzle.cell(x, y);
        undone = cell.content();
        if (value >= 1 && value <= 9) {
            cell.setDigit(value);
        } else {
            cell.setContent(kEmptyWhite);
        }
    }
    redo.content[last] = undone;
    redo.count = static_cast<std::int16_t>(redo.count + 1);
    puzzle.historyCount = static_cast<std::int16_t>(last);
    puzzle.status = Status::None;
    return true;
}

bool RedoLastEntry(Puzzle& puzzle, RedoRecord& redo) {
    const int slot = puzzle.historyCount;
    if (redo.count <= 0 || slot < 0 || slot >= kHistoryCapacity) {
        return false;
    }
    // The slot still holds the entry undo took back: undo leaves the arrays as they are.
    const int x = puzzle.historyColumn[slot];
    const int y = puzzle.historyRow[slot];
    if (puzzle.onBoard(x, y) && puzzle.inGrid(x, y)) {
        puzzle.cell(x, y).setContent(redo.content[slot]);
    }
    puzzle.historyCount = static_cast<std::int16_t>(slot + 1);
    redo.count = static_cast<std::int16_t>(redo.count - 1);
    puzzle.status = Status::None;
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
