#include "ui/board/PencilPresses.h"

#include "draw/Layout.h"
#include "model/play/AnswerActions.h"
#include "model/play/PencilMarks.h"
#include "ui/board/AnswerPresses.h"

namespace tallix::interaction {
namespace {

void RepaintStep(EditorParts& parts, WindowServices& window, const Press& press,
                 Status statusBefore) {
    RepaintChangedMarks(parts.redo, window, press);
    if (parts.puzzle.status != statusBefore) {
        InvalidateLogical(press, window, layout::MessageLineArea());
    }
}

}  // namespace

bool ToggleMarkAt(EditorParts& parts, WindowServices& window, const Press& press, int x, int y,
                  int digit) {
    const Status statusBefore = parts.puzzle.status;
    if (!TogglePencilMark(parts.puzzle, parts.redo, x, y, digit)) {
        return false;
    }
    RepaintStep(parts, window, press, statusBefore);
    return true;
}

bool ClearMarksAt(EditorParts& parts, WindowServices& window, const Press& press, int x, int y) {
    const Status statusBefore = parts.puzzle.status;
    if (!ClearPencilMarks(parts.puzzle, parts.redo, x, y)) {
        return false;
    }
    RepaintStep(parts, window, press, statusBefore);
    return true;
}

bool FillAllMarks(EditorParts& parts, WindowServices& window) {
    if (!FillPencilMarks(parts.puzzle, parts.redo)) {
        return false;
    }
    window.InvalidateAll();
    return true;
}

void SwitchDigitBar(EditorParts& parts, WindowServices& window, const Press& press) {
    if (!HoldsPencilMarks(parts.puzzle.mode)) {
        return;
    }
    parts.viewState.digitBarMarks = !parts.viewState.digitBarMarks;
    InvalidateLogical(press, window,
                      layout::DigitBarSwitch(layout::BoardPixelWidth(parts.puzzle.width)));
}

}  // namespace tallix::interaction
