// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z): one entry back or forward while answering.
#include "model/play/AnswerHistory.h"
#include "model/play/ModeButtons.h"
#include "ui/board/Interaction.h"

namespace tallix::interaction {

void UndoByKey(EditorParts& parts, WindowServices& window) {
    Puzzle& state = parts.puzzle;
    if (ActionButtonAction(state.mode) == ButtonAction::UndoEntry) {
        PressActionButton(parts, window);
    }
}

void RedoByKey(EditorParts& parts, WindowServices& window) {
    Puzzle& state = parts.puzzle;
    if (state.mode == Mode::Answering && RedoLastEntry(state, parts.redo)) {
        window.InvalidateAll();
    }
}

}  // namespace tallix::interaction
