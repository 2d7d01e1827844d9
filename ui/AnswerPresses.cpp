// Presses in the answer modes: the digit bar chooses a digit, a left press on an empty white cell
// enters it when the runs allow it, a right press while answering erases a digit.
#include "draw/Layout.h"
#include "model/AnswerHistory.h"
#include "model/PlacementCheck.h"
#include "model/StatusText.h"
#include "ui/Interaction.h"

namespace tallix::interaction {
namespace {

void ChooseDigit(PuzzleState& state, WindowServices& window, const Press& press, int W) {
    InvalidateLogical(press, window, layout::DigitBarCell(W, state.selectedNumber));
    state.selectedNumber = static_cast<std::int8_t>(layout::DigitBarDigitAt(press.y));
    InvalidateLogical(press, window, layout::DigitBarCell(W, state.selectedNumber));
}

void EnterDigit(PuzzleState& state, WindowServices& window, const Press& press, const BoardHit& hit,
                int W) {
    Cell& cell = state.cell(hit.x, hit.y);
    if (!cell.isEmptyWhite()) {
        return;
    }
    CheckPlacement(state, hit.x, hit.y);
    if (state.status == kStatusNone) {
        cell.setDigit(state.selectedNumber);
        if (state.mode == Mode::AnswerStart) {
            // The buttons' captions change with the first entry.
            state.mode = Mode::Answering;
            InvalidateLogical(press, window, layout::ButtonColumn(W));
        }
        RecordHistoryEntry(state, hit.x, hit.y, 0);
    }
    // Also after a refusal: the message shows at the next full repaint.
    InvalidateLogical(press, window, layout::CellRect(hit.x, hit.y));
}

}  // namespace

void AnswerLeftPress(PuzzleState& state, WindowServices& window, const Press& press) {
    const int W = layout::BoardPixelWidth(state.width);
    const int x = press.x;
    const int y = press.y;
    BoardHit hit;
    if (layout::StrictlyInside(layout::DigitBarHitArea(W), x, y)) {
        ChooseDigit(state, window, press, W);
    } else if (HitBoard(state, press, hit)) {
        EnterDigit(state, window, press, hit, W);
    } else if (layout::StrictlyInside(layout::SwitchButtonHitArea(W), x, y)) {
        PressSwitchButton(state, window);
    } else if (layout::StrictlyInside(layout::ActionButtonHitArea(W), x, y)) {
        PressActionButton(state, window);
    }
}

void AnswerRightPress(PuzzleState& state, WindowServices& window, const Press& press) {
    BoardHit hit;
    if (state.mode != Mode::Answering || !HitBoard(state, press, hit)) {
        return;
    }
    Cell& cell = state.cell(hit.x, hit.y);
    if (!cell.holdsDigit()) {
        return;
    }
    // An erase is not checked against the rules and keeps the mode.
    RecordHistoryEntry(state, hit.x, hit.y, cell.digit());
    cell.setContent(kEmptyWhite);
    state.status = kStatusNone;
    InvalidateLogical(press, window, layout::CellRect(hit.x, hit.y));
}

}  // namespace tallix::interaction
