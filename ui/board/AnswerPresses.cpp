// Presses in the answer modes: the digit bar chooses a digit, a left press on an empty white cell
// enters it when the runs allow it (or toggles its pencil mark while the bar marks), a right
// press erases an empty cell's marks, or while answering a digit. The keys enter and erase
// through the same functions.
#include "ui/board/AnswerPresses.h"

#include "draw/Layout.h"
#include "model/board/StatusText.h"
#include "model/play/AnswerActions.h"
#include "model/play/PencilMarks.h"
#include "ui/board/ModeButtonPresses.h"
#include "ui/board/PencilPresses.h"

namespace tallix::interaction {

void RepaintChangedMarks(const RedoRecord& redo, BoardChanges& changes) {
    const PencilJournal& journal = redo.pencil;
    if (journal.done <= 0) {
        return;
    }
    for (const PencilChange& change : journal.steps[journal.done - 1].changes) {
        changes.Cell(change.column, change.row);
    }
}

void ChooseDigit(Puzzle& state, BoardChanges& changes, int digit) {
    changes.DigitBarCell(state.selectedNumber);
    state.selectedNumber = static_cast<std::int8_t>(digit);
    changes.DigitBarCell(state.selectedNumber);
}

std::optional<Placement> EnterChosenDigit(EditorParts& parts, BoardChanges& changes, int x, int y) {
    Puzzle& state = parts.puzzle;
    if (!state.cell(x, y).isEmptyWhite()) {
        return std::nullopt;
    }
    const Mode modeBefore = state.mode;
    const std::optional<Placement> verdict = tallix::EnterDigit(state, parts.redo, x, y);
    if (verdict == Placement::Allowed) {
        if (state.mode != modeBefore) {
            // The buttons' captions change with the first entry.
            changes.Buttons();
        }
        if (HoldsPencilMarks(state.mode)) {
            RepaintChangedMarks(parts.redo, changes);
        }
    }
    // Also after a refusal, so that the press is seen to have been handled.
    changes.Cell(x, y);
    return verdict;
}

bool EraseDigit(EditorParts& parts, BoardChanges& changes, int x, int y) {
    Puzzle& state = parts.puzzle;
    if (!tallix::EraseDigit(state, parts.redo, x, y)) {
        return false;
    }
    changes.Cell(x, y);
    return true;
}

void AnswerLeftPress(EditorParts& parts, BoardChanges& changes, const Press& press) {
    Puzzle& state = parts.puzzle;
    const int W = layout::BoardPixelWidth(state.width);
    const int x = press.x;
    const int y = press.y;
    if (layout::StrictlyInside(layout::DigitBarHitArea(W), x, y)) {
        ChooseDigit(state, changes, layout::DigitBarDigitAt(y));
    } else if (press.onBoard && parts.viewState.digitBarMarks && HoldsPencilMarks(state.mode)) {
        ToggleMarkAt(parts, changes, press.cell.x, press.cell.y, state.selectedNumber);
    } else if (press.onBoard) {
        EnterChosenDigit(parts, changes, press.cell.x, press.cell.y);
    } else if (layout::StrictlyInside(layout::DigitBarSwitchHitArea(W), x, y)) {
        SwitchDigitBar(parts, changes);
    } else if (layout::StrictlyInside(layout::SwitchButtonHitArea(W), x, y)) {
        PressSwitchButton(parts, changes);
    } else if (layout::StrictlyInside(layout::ActionButtonHitArea(W), x, y)) {
        PressActionButton(parts, changes);
    }
}

void AnswerRightPress(EditorParts& parts, BoardChanges& changes, const Press& press) {
    // An empty cell's marks go with a right press, in both answer modes.
    if (press.onBoard && ClearMarksAt(parts, changes, press.cell.x, press.cell.y)) {
        return;
    }
    if (parts.puzzle.mode == Mode::Answering && press.onBoard) {
        EraseDigit(parts, changes, press.cell.x, press.cell.y);
    }
}

}  // namespace tallix::interaction
