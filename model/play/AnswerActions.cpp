#include "model/play/AnswerActions.h"

#include <utility>

#include "model/board/RunWalk.h"
#include "model/board/StatusText.h"
#include "model/play/PencilMarks.h"
#include "model/play/PlacementCheck.h"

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

// A mark step drops what was undone, digits and board steps included, as a new entry does.
void PushMarkStep(RedoRecord& redo, PencilStep step) {
    redo.count = 0;
    redo.board.undone.clear();
    PushStep(redo, std::move(step));
}

std::size_t CellIndex(int x, int y) {
    return static_cast<std::size_t>(x) * kGridRows + static_cast<std::size_t>(y);
}

// Sets the cell's marks, noting what they were in the step (which names each cell once) and,
// the first time, in the journal's flags before any mark.
void ChangeMarks(Puzzle& state, RedoRecord& redo, PencilStep& step, int x, int y,
                 std::uint16_t marks) {
    Cell& cell = state.cell(x, y);
    const std::uint16_t before = PencilMarksOf(cell);
    if (before == marks) {
        return;
    }
    std::vector<std::int16_t>& flagsBefore = redo.pencil.flagsBefore;
    if (flagsBefore.empty()) {
        flagsBefore.assign(static_cast<std::size_t>(kGridColumns) * kGridRows,
                           PencilJournal::kNotChanged);
    }
    std::int16_t& first = flagsBefore[CellIndex(x, y)];
    if (first == PencilJournal::kNotChanged) {
        first = static_cast<std::int16_t>(before);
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
void TakeDigitFromRun(Puzzle& state, RedoRecord& redo, PencilStep& step, int x, int y,
                      Direction direction, int digit) {
    int clueX = 0;
    int clueY = 0;
    const auto take = [&](Cell& cell, int cx, int cy) {
        if (cell.isEmptyWhite() && (cx != x || cy != y)) {
            ChangeMarks(state, redo, step, cx, cy, PencilMarksOf(cell) & ~PencilMarkBit(digit));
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
    if (!HoldsPencilMarks(state.mode)) {
        // After an auto-solve the flags are the analyser's candidates: an entry there changes
        // the content byte and the history alone, and no undo step is kept (none is offered).
        return;
    }
    PencilStep step;
    step.entry = true;
    if (state.inGrid(x, y) && state.cell(x, y).holdsDigit()) {
        const int digit = state.cell(x, y).digit();
        ChangeMarks(state, redo, step, x, y, 0);
        TakeDigitFromRun(state, redo, step, x, y, Direction::Across, digit);
        TakeDigitFromRun(state, redo, step, x, y, Direction::Down, digit);
    }
    PushStep(redo, std::move(step));
}

std::optional<Placement> EnterDigit(Puzzle& state, RedoRecord& redo, int x, int y) {
    if (!state.onBoard(x, y) || !state.inGrid(x, y) || !state.cell(x, y).isEmptyWhite() ||
        state.mode == Mode::Creation) {
        return std::nullopt;
    }
    const Placement verdict = CheckPlacement(state, x, y);
    if (verdict != Placement::Allowed) {
        return verdict;
    }
    state.cell(x, y).setDigit(state.selectedNumber);
    if (state.mode == Mode::AnswerStart) {
        state.mode = Mode::Answering;
    }
    RecordAnswerAction(state, redo, x, y, 0);
    return verdict;
}

bool EraseDigit(Puzzle& state, RedoRecord& redo, int x, int y) {
    if (state.mode != Mode::Answering || !state.onBoard(x, y) || !state.inGrid(x, y) ||
        !state.cell(x, y).holdsDigit()) {
        return false;
    }
    // An erase is not checked against the rules and keeps the mode.
    Cell& cell = state.cell(x, y);
    const int digit = cell.digit();
    cell.setContent(kEmptyWhite);
    RecordAnswerAction(state, redo, x, y, digit);
    state.status = Status::None;
    return true;
}

bool TogglePencilMark(Puzzle& state, RedoRecord& redo, int x, int y, int digit) {
    if (digit < 1 || digit > 9 || !TakesMarks(state, x, y)) {
        return false;
    }
    PencilStep step;
    ChangeMarks(state, redo, step, x, y, PencilMarksOf(state.cell(x, y)) ^ PencilMarkBit(digit));
    PushMarkStep(redo, std::move(step));
    ClearRefusal(state);
    return true;
}

bool ClearPencilMarks(Puzzle& state, RedoRecord& redo, int x, int y) {
    if (!TakesMarks(state, x, y) || PencilMarksOf(state.cell(x, y)) == 0) {
        return false;
    }
    PencilStep step;
    ChangeMarks(state, redo, step, x, y, 0);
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
                ChangeMarks(state, redo, step, x, y, AllowedDigits(state, x, y));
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

void TakeBackPencilMarks(Puzzle& state, const RedoRecord& redo) {
    const std::vector<std::int16_t>& flagsBefore = redo.pencil.flagsBefore;
    if (flagsBefore.empty()) {
        return;
    }
    for (int x = 1; x < BoardColumns(state); ++x) {
        for (int y = 1; y < BoardRows(state); ++y) {
            const std::int16_t before = flagsBefore[CellIndex(x, y)];
            if (before != PencilJournal::kNotChanged && state.cell(x, y).isEmptyWhite()) {
                SetPencilMarks(state.cell(x, y), static_cast<std::uint16_t>(before));
            }
        }
    }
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

bool CanRedoAnswerAction(const Puzzle& state, const RedoRecord& redo) {
    if (!HoldsPencilMarks(state.mode)) {
        return false;
    }
    const PencilJournal& journal = redo.pencil;
    const bool entryCanComeBack = state.mode == Mode::Answering && redo.count > 0 &&
                                  state.historyCount >= 0 && state.historyCount < kHistoryCapacity;
    if (redo.count > EntriesAhead(journal)) {
        return entryCanComeBack;
    }
    if (journal.done < 0 || journal.done >= static_cast<int>(journal.steps.size())) {
        return false;
    }
    return !journal.steps[static_cast<std::size_t>(journal.done)].entry || entryCanComeBack;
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
