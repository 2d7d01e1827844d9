#include "model/play/AnswerActions.h"

#include <utility>

#include "model/board/RunWalk.h"
#include "model/board/StatusText.h"
#include "model/play/PencilMarks.h"

namespace tallix {
namespace {

bool TakesMarks(const Puzzle& state, int x, int y) {
    return HoldsPencilMarks(state.mode) && state.onBoard(x, y) && state.inGrid(x, y) &&
           state.cell(x, y).isEmptyWhite();
}

// Puts a new step on the journal: nothing undone can be redone after it, and the oldest step
// makes room when the journal is full (an entry step pushed out stays in the answer history).
void PushStep(RedoRecord& redo, PencilStep step) {
    PencilJournal& journal = redo.pencil;
    journal.steps.resize(static_cast<std::size_t>(journal.done));
    journal.steps.push_back(std::move(step));
    if (static_cast<int>(journal.steps.size()) > PencilJournal::kCapacity) {
        journal.steps.erase(journal.steps.begin());
    }
    journal.done = static_cast<int>(journal.steps.size());
}

// A mark step drops what was undone, digits included, as a new entry does.
void PushMarkStep(RedoRecord& redo, PencilStep step) {
    redo.count = 0;
    PushStep(redo, std::move(step));
}

// Sets the cell's marks, noting what they were; the step names each cell once.
void ChangeMarks(Puzzle& state, PencilStep& step, int x, int y, std::uint16_t marks) {
    Cell& cell = state.cell(x, y);
    const std::uint16_t before = PencilMarksOf(cell);
    if (before == marks) {
        return;
    }
    step.changes.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), before});
    SetPencilMarks(cell, marks);
}

void SwapMarks(Puzzle& state, PencilStep& step) {
    for (PencilChange& change : step.changes) {
        if (!state.inGrid(change.column, change.row)) {
            continue;
        }
        Cell& cell = state.cell(change.column, change.row);
        const std::uint16_t now = PencilMarksOf(cell);
        SetPencilMarks(cell, change.marks);
        change.marks = now;
    }
}

// The digit's marks out of the other cells of the run through (x, y).
void TakeDigitFromRun(Puzzle& state, PencilStep& step, int x, int y, Direction direction,
                      int digit) {
    int clueX = 0;
    int clueY = 0;
    const auto take = [&](Cell& cell, int cx, int cy) {
        if (cell.isEmptyWhite() && (cx != x || cy != y)) {
            ChangeMarks(state, step, cx, cy, PencilMarksOf(cell) & ~PencilMarkBit(digit));
        }
    };
    if (WalkToRunClue(state, x, y, direction, clueX, clueY, [](Cell&, int, int) {})) {
        WalkRun(state, clueX, clueY, direction, take);
    }
}

void ClearRefusal(Puzzle& state) {
    if (state.status == Status::Refused) {
        state.status = Status::None;
    }
}

int EntriesAhead(const PencilJournal& journal) {
    int entries = 0;
    for (std::size_t i = static_cast<std::size_t>(journal.done); i < journal.steps.size(); ++i) {
        entries += journal.steps[i].entry ? 1 : 0;
    }
    return entries;
}

}  // namespace

void RecordAnswerAction(Puzzle& state, RedoRecord& redo, int x, int y, int valueBefore) {
    RecordHistoryEntry(state, redo, x, y, valueBefore);
    PencilStep step;
    step.entry = true;
    if (state.inGrid(x, y) && state.cell(x, y).holdsDigit()) {
        const int digit = state.cell(x, y).digit();
        ChangeMarks(state, step, x, y, 0);
        TakeDigitFromRun(state, step, x, y, Direction::Across, digit);
        TakeDigitFromRun(state, step, x, y, Direction::Down, digit);
    }
    PushStep(redo, std::move(step));
}

bool TogglePencilMark(Puzzle& state, RedoRecord& redo, int x, int y, int digit) {
    if (digit < 1 || digit > 9 || !TakesMarks(state, x, y)) {
        return false;
    }
    PencilStep step;
    ChangeMarks(state, step, x, y, PencilMarksOf(state.cell(x, y)) ^ PencilMarkBit(digit));
    PushMarkStep(redo, std::move(step));
    ClearRefusal(state);
    return true;
}

bool ClearPencilMarks(Puzzle& state, RedoRecord& redo, int x, int y) {
    if (!TakesMarks(state, x, y) || PencilMarksOf(state.cell(x, y)) == 0) {
        return false;
    }
    PencilStep step;
    ChangeMarks(state, step, x, y, 0);
    PushMarkStep(redo, std::move(step));
    ClearRefusal(state);
    return true;
}

bool FillPencilMarks(Puzzle& state, RedoRecord& redo) {
    if (!HoldsPencilMarks(state.mode)) {
        return false;
    }
    PencilStep step;
    for (int x = 1; x < BoardColumns(state); ++x) {
        for (int y = 1; y < BoardRows(state); ++y) {
            if (state.cell(x, y).isEmptyWhite()) {
                ChangeMarks(state, step, x, y, AllowedDigits(state, x, y));
            }
        }
    }
    if (step.changes.empty()) {
        return false;
    }
    PushMarkStep(redo, std::move(step));
    ClearRefusal(state);
    return true;
}

bool CanUndoAnswerAction(const Puzzle& state, const RedoRecord& redo) {
    const PencilJournal& journal = redo.pencil;
    if (!HoldsPencilMarks(state.mode)) {
        return false;
    }
    const bool markStepOnTop = journal.done > 0 && !journal.steps[journal.done - 1].entry;
    return markStepOnTop || (state.mode == Mode::Answering && state.historyCount > 0);
}

bool UndoAnswerAction(Puzzle& state, RedoRecord& redo) {
    if (!CanUndoAnswerAction(state, redo)) {
        return false;
    }
    PencilJournal& journal = redo.pencil;
    if (journal.done > 0 && !journal.steps[journal.done - 1].entry) {
        SwapMarks(state, journal.steps[--journal.done]);
        ClearRefusal(state);
        return true;
    }
    const int slot = state.historyCount - 1;
    if (!UndoLastEntry(state, redo)) {
        return false;
    }
    if (journal.done > 0) {
        SwapMarks(state, journal.steps[--journal.done]);
    } else if (slot >= 0 && slot < kHistoryCapacity &&
               state.inGrid(state.historyColumn[slot], state.historyRow[slot])) {
        // An entry older than the journal (a loaded file's) may put a digit back over marks
        // noted since: a digit cell keeps no marks.
        Cell& cell = state.cell(state.historyColumn[slot], state.historyRow[slot]);
        if (cell.holdsDigit()) {
            SetPencilMarks(cell, 0);
        }
    }
    return true;
}

bool RedoAnswerAction(Puzzle& state, RedoRecord& redo) {
    if (!HoldsPencilMarks(state.mode)) {
        return false;
    }
    PencilJournal& journal = redo.pencil;
    // Entries undone below the journal come back first: they were undone last.
    if (redo.count > EntriesAhead(journal)) {
        return state.mode == Mode::Answering && RedoLastEntry(state, redo);
    }
    if (journal.done >= static_cast<int>(journal.steps.size())) {
        return false;
    }
    PencilStep& step = journal.steps[journal.done];
    if (step.entry && (state.mode != Mode::Answering || !RedoLastEntry(state, redo))) {
        return false;
    }
    SwapMarks(state, step);
    ++journal.done;
    ClearRefusal(state);
    return true;
}

}  // namespace tallix
