// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z): one action back or forward, in the order the actions were
// made (model/play/BoardUndo.h): an entry or erase while answering, a pencil-mark step in both
// answer modes, a button's change of the whole board, a creation edit.
#include "ui/board/UndoRedoKeys.h"

#include "model/play/BoardUndo.h"
#include "ui/board/BoardChanges.h"

namespace tallix::interaction {

void UndoByKey(EditorParts& parts, WindowServices& window) {
    Puzzle& state = parts.puzzle;
    BoardChanges changes(state, window);
    // A board step may change every cell and the mode: everything is repainted.
    if (UndoLastAction(state, parts.redo)) {
        changes.All();
    }
}

void RedoByKey(EditorParts& parts, WindowServices& window) {
    Puzzle& state = parts.puzzle;
    BoardChanges changes(state, window);
    if (RedoLastAction(state, parts.redo)) {
        changes.All();
    }
}

bool CanUndoByKey(const EditorParts& parts) {
    return CanUndoLastAction(parts.puzzle, parts.redo);
}

bool CanRedoByKey(const EditorParts& parts) {
    return CanRedoLastAction(parts.puzzle, parts.redo);
}

}  // namespace tallix::interaction
