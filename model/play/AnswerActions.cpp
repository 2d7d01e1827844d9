/*
 * Turns each digit entry, erase and mark edit into undoable steps kept in two places: the answer
 * history for digits and the pencil journal for marks. An entry or erase goes through
 * RecordAnswerAction, which writes a history slot and, where marks are held, pushes a journal step
 * flagged as an entry, so undo and redo can move the slot and its mark changes together. Mark
 * edits push steps without an entry flag and drop whatever was undone. The journal's flagsBefore
 * keeps each cell's marks from before its first change, for TakeBackPencilMarks.
 */
#include "model/play/AnswerActions.h"

#include <utility>

#include "model/board/RunWalk.h"
#include "model/board/StatusText.h"
#include "model/play/PencilMarks.h"
#include "model/play/PlacementCheck.h"

namespace tallix {
namespace {

// Marks go only into empty white cells inside the board, and only in a mode that holds them.
bool TakesMarks(const Puzzle& puzzle, int x, int y) {
    return HoldsPencilMarks(puzzle.mode) && puzzle.onBoard(x, y) && puzzle.inGrid(x, y) &&
           puzzle.cell(x, y).isEmptyWhite();
}

// Puts a new step on the journal: nothing undone can be redone after it, and the oldest step
// makes room when the journal is full (an entry step pushed out stays in the answer history).
void PushStep(RedoRecord& redo, PencilStep step) {
    PencilJournal& journal = redo.pencil;
    // Steps from done on were undone and are dropped: with 5 steps and done 3, steps 3 and 4 go
    // and the new one lands at index 3.
    journal.steps.resize(static_cast<std::size_t>(journal.done));
    journal.steps.push_back(std::move(step));
    if (static_cast<int>(journal.steps.size()) > PencilJournal::kCapacity) {
        journal.steps.erase(journal.steps.begin());
    }
    journal.done = static_cast<int>(journal.steps.size());
}

// A mark step drops what was undone, digits and board steps included, as a new entry does.
void PushMarkStep(RedoRecord& redo, PencilStep step) {
    // Clearing the digit count matters because redo matches undone history slots by count; a mark
    // step in between would otherwise be skipped over.
    redo.count = 0;
    redo.board.undone.clear();
    PushStep(redo, std::move(step));
}

// Column-major index into the flat kGridColumns by kGridRows vector: (2, 3) maps to 2 * kGridRows
// + 3.
std::size_t CellIndex(int x, int y) {
    return static_cast<std::size_t>(x) * kGridRows + static_cast<std::size_t>(y);
}

// Sets the cell's marks, noting what they were in the step (which names each cell once) and,
// the first time, in the journal's flags before any mark.
void ChangeMarks(Puzzle& puzzle, RedoRecord& redo, PencilStep& step, int x, int y,
                 std::uint16_t marks) {
    Cell& cell = puzzle.cell(x, y);
    const std::uint16_t before = PencilMarksOf(cell);
    // An unchanged cell adds nothing to the step, which is how FillPencilMarks sees that no cell
    // changed.
    if (before == marks) {
        return;
    }
    std::vector<std::int16_t>& flagsBefore = redo.pencil.flagsBefore;
    // The per-cell table is built on the first change, every slot kNotChanged.
    if (flagsBefore.empty()) {
        flagsBefore.assign(static_cast<std::size_t>(kGridColumns) * kGridRows,
                           PencilJournal::kNotChanged);
    }
    std::int16_t& first = flagsBefore[CellIndex(x, y)];
    // Only the first change of a cell is kept, so TakeBackPencilMarks restores the marks from
    // before the journal began, not those of a later step.
    if (first == PencilJournal::kNotChanged) {
        first = static_cast<std::int16_t>(before);
    }
    step.changes.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), before});
    SetPencilMarks(cell, marks);
}

// Each change ends up holding the marks it replaced, so the same step serves for undo and then for
// redo. Changes outside the grid are skipped.
void SwapMarks(Puzzle& puzzle, PencilStep& step) {
    for (PencilChange& change : step.changes) {
        if (!puzzle.inGrid(change.column, change.row)) {
            continue;
        }
        Cell& cell = puzzle.cell(change.column, change.row);
        const std::uint16_t now = PencilMarksOf(cell);
        SetPencilMarks(cell, change.marks);
        change.marks = now;
    }
}

// The digit's marks out of the other cells of the run through (x, y).
void TakeDigitFromRun(Puzzle& puzzle, RedoRecord& redo, PencilStep& step, int x, int y,
                      Direction direction, int digit) {
    int clueX = 0;
    int clueY = 0;
    const auto take = [&](Cell& cell, int cx, int cy) {
        // The entered cell is skipped; the others lose only this digit's bit.
        if (cell.isEmptyWhite() && (cx != x || cy != y)) {
            ChangeMarks(puzzle, redo, step, cx, cy, PencilMarksOf(cell) & ~PencilMarkBit(digit));
        }
    };
    // The walk to the clue only finds the run's start; when it fails, nothing is taken.
    if (WalkToRunClue(puzzle, x, y, direction, clueX, clueY, [](Cell&, int, int) {})) {
        WalkRun(puzzle, clueX, clueY, direction, take);
    }
}

void ClearRefusal(Puzzle& puzzle) {
    // Only a refusal is cleared; other verdicts stay on the status line.
    if (puzzle.status == Status::Refused) {
        puzzle.status = Status::None;
    }
}

// Counts the entry steps that were undone; RedoAnswerAction compares it with redo.count to find
// entries undone beyond the journal's reach.
int EntriesAhead(const PencilJournal& journal) {
    int entries = 0;
    for (std::size_t i = static_cast<std::size_t>(journal.done); i < journal.steps.size(); ++i) {
        entries += journal.steps[i].entry ? 1 : 0;
    }
    return entries;
}

}  // namespace

void RecordAnswerAction(Puzzle& puzzle, RedoRecord& redo, int x, int y, int valueBefore) {
    // Recording the history entry first also zeroes redo.count and drops undone board steps.
    RecordHistoryEntry(puzzle, redo, x, y, valueBefore);
    if (!HoldsPencilMarks(puzzle.mode)) {
        // After an auto-solve the flags are the analyser's candidates: an entry there changes
        // the content byte and the history alone, and no undo step is kept (none is offered).
        return;
    }
    PencilStep step;
    step.entry = true;
    // Only an entry leaves a digit here; an erase still pushes an empty entry step so that each
    // history slot has its journal step.
    if (puzzle.inGrid(x, y) && puzzle.cell(x, y).holdsDigit()) {
        const int digit = puzzle.cell(x, y).digit();
        // The cell's own marks go first, then the digit's marks along both runs.
        ChangeMarks(puzzle, redo, step, x, y, 0);
        TakeDigitFromRun(puzzle, redo, step, x, y, Direction::Across, digit);
        TakeDigitFromRun(puzzle, redo, step, x, y, Direction::Down, digit);
    }
    // PushStep rather than PushMarkStep: the history entry has already dropped what was undone.
    PushStep(redo, std::move(step));
}

std::optional<Placement> EnterDigit(Puzzle& puzzle, RedoRecord& redo, int x, int y) {
    if (!puzzle.onBoard(x, y) || !puzzle.inGrid(x, y) || !puzzle.cell(x, y).isEmptyWhite() ||
        puzzle.mode == Mode::Creation) {
        return std::nullopt;
    }
    // A refused placement returns its verdict with the cell untouched.
    const Placement verdict = CheckPlacement(puzzle, x, y);
    if (verdict != Placement::Allowed) {
        return verdict;
    }
    puzzle.cell(x, y).setDigit(puzzle.selectedNumber);
    if (puzzle.mode == Mode::AnswerStart) {
        puzzle.mode = Mode::Answering;
    }
    // The cell was empty, so the value before is 0.
    RecordAnswerAction(puzzle, redo, x, y, 0);
    return verdict;
}

bool EraseDigit(Puzzle& puzzle, RedoRecord& redo, int x, int y) {
    if (puzzle.mode != Mode::Answering || !puzzle.onBoard(x, y) || !puzzle.inGrid(x, y) ||
        !puzzle.cell(x, y).holdsDigit()) {
        return false;
    }
    // An erase is not checked against the rules and keeps the mode.
    Cell& cell = puzzle.cell(x, y);
    // The digit becomes the history value, so undo puts it back.
    const int digit = cell.digit();
    cell.setContent(kEmptyWhite);
    RecordAnswerAction(puzzle, redo, x, y, digit);
    puzzle.status = Status::None;
    return true;
}

bool TogglePencilMark(Puzzle& puzzle, RedoRecord& redo, int x, int y, int digit) {
    // XOR flips this digit's bit alone: on when it was off, off when it was on.
    if (digit < 1 || digit > 9 || !TakesMarks(puzzle, x, y)) {
        return false;
    }
    PencilStep step;
    ChangeMarks(puzzle, redo, step, x, y, PencilMarksOf(puzzle.cell(x, y)) ^ PencilMarkBit(digit));
    PushMarkStep(redo, std::move(step));
    ClearRefusal(puzzle);
    return true;
}

bool ClearPencilMarks(Puzzle& puzzle, RedoRecord& redo, int x, int y) {
    // A cell with no marks yields false, so no empty step drops the redo.
    if (!TakesMarks(puzzle, x, y) || PencilMarksOf(puzzle.cell(x, y)) == 0) {
        return false;
    }
    PencilStep step;
    ChangeMarks(puzzle, redo, step, x, y, 0);
    PushMarkStep(redo, std::move(step));
    ClearRefusal(puzzle);
    return true;
}

bool FillPencilMarks(Puzzle& puzzle, RedoRecord& redo) {
    if (!HoldsPencilMarks(puzzle.mode)) {
        return false;
    }
    PencilStep step;
    // Loops start at 1 because column 0 and row 0 hold no white cells.
    for (int x = 1; x < BoardColumns(puzzle); ++x) {
        for (int y = 1; y < BoardRows(puzzle); ++y) {
            if (puzzle.cell(x, y).isEmptyWhite()) {
                ChangeMarks(puzzle, redo, step, x, y, AllowedDigits(puzzle, x, y));
            }
        }
    }
    // Nothing is pushed, so what was undone can still be redone.
    if (step.changes.empty()) {
        return false;
    }
    PushMarkStep(redo, std::move(step));
    ClearRefusal(puzzle);
    return true;
}

void TakeBackPencilMarks(Puzzle& puzzle, const RedoRecord& redo) {
    const std::vector<std::int16_t>& flagsBefore = redo.pencil.flagsBefore;
    if (flagsBefore.empty()) {
        return;
    }
    for (int x = 1; x < BoardColumns(puzzle); ++x) {
        for (int y = 1; y < BoardRows(puzzle); ++y) {
            const std::int16_t before = flagsBefore[CellIndex(x, y)];
            // Only cells noted since the journal began and still empty are restored; a cell with a
            // digit keeps its content.
            if (before != PencilJournal::kNotChanged && puzzle.cell(x, y).isEmptyWhite()) {
                SetPencilMarks(puzzle.cell(x, y), static_cast<std::uint16_t>(before));
            }
        }
    }
}

bool CanUndoAnswerAction(const Puzzle& puzzle, const RedoRecord& redo) {
    const PencilJournal& journal = redo.pencil;
    if (!HoldsPencilMarks(puzzle.mode)) {
        return false;
    }
    // A mark step on top is undoable in both modes; an entry needs answering mode and a history
    // entry.
    const bool markStepOnTop = journal.done > 0 && !journal.steps[journal.done - 1].entry;
    return markStepOnTop || (puzzle.mode == Mode::Answering && puzzle.historyCount > 0);
}

bool UndoAnswerAction(Puzzle& puzzle, RedoRecord& redo) {
    if (!CanUndoAnswerAction(puzzle, redo)) {
        return false;
    }
    PencilJournal& journal = redo.pencil;
    // A mark step touches the marks alone; the history stays as it is.
    if (journal.done > 0 && !journal.steps[journal.done - 1].entry) {
        SwapMarks(puzzle, journal.steps[--journal.done]);
        ClearRefusal(puzzle);
        return true;
    }
    // The slot is read before UndoLastEntry lowers historyCount.
    const int slot = puzzle.historyCount - 1;
    if (!UndoLastEntry(puzzle, redo)) {
        return false;
    }
    // Here the top step can only be an entry step, paired with the slot just undone.
    if (journal.done > 0) {
        SwapMarks(puzzle, journal.steps[--journal.done]);
    } else if (slot >= 0 && slot < kHistoryCapacity &&
               puzzle.inGrid(puzzle.historyColumn[slot], puzzle.historyRow[slot])) {
        // An entry older than the journal (a loaded file's) may put a digit back over marks
        // noted since: a digit cell keeps no marks.
        Cell& cell = puzzle.cell(puzzle.historyColumn[slot], puzzle.historyRow[slot]);
        if (cell.holdsDigit()) {
            SetPencilMarks(cell, 0);
        }
    }
    return true;
}

bool CanRedoAnswerAction(const Puzzle& puzzle, const RedoRecord& redo) {
    if (!HoldsPencilMarks(puzzle.mode)) {
        return false;
    }
    const PencilJournal& journal = redo.pencil;
    // RedoLastEntry needs historyCount to be a valid slot in the arrays.
    const bool entryCanComeBack = puzzle.mode == Mode::Answering && redo.count > 0 &&
                                  puzzle.historyCount >= 0 && puzzle.historyCount < kHistoryCapacity;
    // More undone entries than entry steps ahead means some were undone below the journal; with
    // redo.count 2 and one entry step ahead, the history alone is redone first.
    if (redo.count > EntriesAhead(journal)) {
        return entryCanComeBack;
    }
    // When done is past the last step, nothing is left to redo.
    if (journal.done < 0 || journal.done >= static_cast<int>(journal.steps.size())) {
        return false;
    }
    // A mark step can always come back; an entry step needs its history slot too.
    return !journal.steps[static_cast<std::size_t>(journal.done)].entry || entryCanComeBack;
}

bool RedoAnswerAction(Puzzle& puzzle, RedoRecord& redo) {
    if (!HoldsPencilMarks(puzzle.mode)) {
        return false;
    }
    PencilJournal& journal = redo.pencil;
    // Entries undone below the journal come back first: they were undone last.
    if (redo.count > EntriesAhead(journal)) {
        return puzzle.mode == Mode::Answering && RedoLastEntry(puzzle, redo);
    }
    if (journal.done >= static_cast<int>(journal.steps.size())) {
        return false;
    }
    PencilStep& step = journal.steps[journal.done];
    // The history slot is redone before the marks; when that fails, the journal stays as it was.
    if (step.entry && (puzzle.mode != Mode::Answering || !RedoLastEntry(puzzle, redo))) {
        return false;
    }
    // Swapping again puts back the marks the undo took away.
    SwapMarks(puzzle, step);
    ++journal.done;
    ClearRefusal(puzzle);
    return true;
}

}  // namespace tallix
