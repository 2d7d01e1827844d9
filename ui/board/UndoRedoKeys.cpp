// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z): one entry back or forward while answering.
#include "model/play/AnswerHistory.h"
#include "model/play/ModeButtons.h"
#include "ui/board/Interaction.h"

namespace tallix::interaction {

void UndoByKey(Puzzle& state, WindowServices& window) {
    if (ActionButtonAction(state.mode) == ButtonAction::UndoEntry) {
        PressActionButton(state, window);
    }
}

void RedoByKey(Puzzle& state, WindowServices& window) {
    if (state.mode == Mode::Answering && RedoLastEntry(state)) {
        window.InvalidateAll();
    }
}

}  // namespace tallix::interaction
