/*
 * Each pencil-mark action runs the model's mark operation first and repaints only when it reports
 * a change; a false result leaves the board and the screen untouched.
 */
#include "ui/board/PencilPresses.h"

#include "model/play/AnswerActions.h"
#include "model/play/PencilMarks.h"
#include "ui/board/AnswerPresses.h"

namespace tallix::interaction {

// A mark step repaints the cells it changed; a refusal it clears goes from the message line with
// BoardChanges::Finish.
bool ToggleMarkAt(EditorParts& parts, BoardChanges& changes, int x, int y, int digit) {
    if (!TogglePencilMark(parts.puzzle, parts.redo, x, y, digit)) {
        return false;
    }
    // The repaint comes only after a successful toggle and takes parts.redo as it stands after
    // that toggle.
    RepaintChangedMarks(parts.redo, changes);
    return true;
}

bool ClearMarksAt(EditorParts& parts, BoardChanges& changes, int x, int y) {
    if (!ClearPencilMarks(parts.puzzle, parts.redo, x, y)) {
        return false;
    }
    RepaintChangedMarks(parts.redo, changes);
    return true;
}

bool FillAllMarks(EditorParts& parts, WindowServices& window) {
    if (!FillPencilMarks(parts.puzzle, parts.redo)) {
        return false;
    }
    // Filling may touch every empty cell, so the whole board is repainted rather than cell by
    // cell.
    BoardChanges changes(parts.puzzle, window);
    changes.All();
    return true;
}

void SwitchDigitBar(EditorParts& parts, BoardChanges& changes) {
    if (!HoldsPencilMarks(parts.puzzle.mode)) {
        return;
    }
    parts.viewState.digitBarMarks = !parts.viewState.digitBarMarks;
    changes.DigitBarSwitch();
}

// Wraps the other overload in a BoardChanges of its own, for callers that have only the window.
void SwitchDigitBar(EditorParts& parts, WindowServices& window) {
    BoardChanges changes(parts.puzzle, window);
    SwitchDigitBar(parts, changes);
}

}  // namespace tallix::interaction
