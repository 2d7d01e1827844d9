// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z): one action back or forward: an entry or erase while
// answering, a pencil-mark step in both answer modes.
#include "ui/board/UndoRedoKeys.h"

#include "model/play/AnswerActions.h"
#include "model/play/ModeButtons.h"
#include "ui/board/ModeButtonPresses.h"

namespace tallix::interaction {

void UndoByKey(EditorParts& parts, WindowServices& window) {
    Puzzle& state = parts.puzzle;
    BoardChanges changes(state, window);
    if (ActionButtonAction(state.mode) == ButtonAction::UndoEntry) {
        PressActionButton(parts, changes);
    } else if (UndoAnswerAction(state, parts.redo)) {
        changes.All();  // a mark step before the first entry
    }
}

void RedoByKey(EditorParts& parts, WindowServices& window) {
    Puzzle& state = parts.puzzle;
    if (RedoAnswerAction(state, parts.redo)) {
        BoardChanges changes(state, window);
        changes.All();
    }
}

}  // namespace tallix::interaction
