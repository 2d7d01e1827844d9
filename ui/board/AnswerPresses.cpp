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
namespace {

// The message line shows the status; it is repainted with the cell whenever an entry or an
// erase changes it, so a refusal shows at once.
void RepaintMessageIfChanged(const Puzzle& state, WindowServices& window, const Press& press,
                             Status statusBefore) {
    if (state.status != statusBefore) {
        InvalidateLogical(press, window, layout::MessageLineArea());
    }
}

}  // namespace

void RepaintChangedMarks(const RedoRecord& redo, WindowServices& window, const Press& press) {
    const PencilJournal& journal = redo.pencil;
    if (journal.done <= 0) {
        return;
    }
    for (const PencilChange& change : journal.steps[journal.done - 1].changes) {
        InvalidateLogical(press, window, layout::CellRect(change.column, change.row));
    }
}

void ChooseDigit(Puzzle& state, WindowServices& window, const Press& press, int digit) {
    const int W = layout::BoardPixelWidth(state.width);
    InvalidateLogical(press, window, layout::DigitBarCell(W, state.selectedNumber));
    state.selectedNumber = static_cast<std::int8_t>(digit);
    InvalidateLogical(press, window, layout::DigitBarCell(W, state.selectedNumber));
}

void EnterChosenDigit(EditorParts& parts, WindowServices& window, const Press& press, int x,
                      int y) {
    Puzzle& state = parts.puzzle;
    if (!state.cell(x, y).isEmptyWhite()) {
        return;
    }
    const Status statusBefore = state.status;
    const Mode modeBefore = state.mode;
    if (tallix::EnterDigit(state, parts.redo, x, y)) {
        if (state.mode != modeBefore) {
            // The buttons' captions change with the first entry.
            InvalidateLogical(press, window,
                              layout::ButtonColumn(layout::BoardPixelWidth(state.width)));
        }
        if (HoldsPencilMarks(state.mode)) {
            RepaintChangedMarks(parts.redo, window, press);
        }
    }
    // Also after a refusal, so that the press is seen to have been handled.
    InvalidateLogical(press, window, layout::CellRect(x, y));
    RepaintMessageIfChanged(state, window, press, statusBefore);
}

void EraseDigit(EditorParts& parts, WindowServices& window, const Press& press, int x, int y) {
    Puzzle& state = parts.puzzle;
    const Status statusBefore = state.status;
    if (!tallix::EraseDigit(state, parts.redo, x, y)) {
        return;
    }
    InvalidateLogical(press, window, layout::CellRect(x, y));
    RepaintMessageIfChanged(state, window, press, statusBefore);
}

void AnswerLeftPress(EditorParts& parts, WindowServices& window, const Press& press) {
    Puzzle& state = parts.puzzle;
    const int W = layout::BoardPixelWidth(state.width);
    const int x = press.x;
    const int y = press.y;
    if (layout::StrictlyInside(layout::DigitBarHitArea(W), x, y)) {
        ChooseDigit(state, window, press, layout::DigitBarDigitAt(y));
    } else if (press.onBoard && parts.viewState.digitBarMarks && HoldsPencilMarks(state.mode)) {
        ToggleMarkAt(parts, window, press, press.cell.x, press.cell.y, state.selectedNumber);
    } else if (press.onBoard) {
        EnterChosenDigit(parts, window, press, press.cell.x, press.cell.y);
    } else if (layout::StrictlyInside(layout::DigitBarSwitchHitArea(W), x, y)) {
        SwitchDigitBar(parts, window, press);
    } else if (layout::StrictlyInside(layout::SwitchButtonHitArea(W), x, y)) {
        PressSwitchButton(parts, window);
    } else if (layout::StrictlyInside(layout::ActionButtonHitArea(W), x, y)) {
        PressActionButton(parts, window);
    }
}

void AnswerRightPress(EditorParts& parts, WindowServices& window, const Press& press) {
    // An empty cell's marks go with a right press, in both answer modes.
    if (press.onBoard && ClearMarksAt(parts, window, press, press.cell.x, press.cell.y)) {
        return;
    }
    if (parts.puzzle.mode == Mode::Answering && press.onBoard) {
        EraseDigit(parts, window, press, press.cell.x, press.cell.y);
    }
}

}  // namespace tallix::interaction
