// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z): one entry back or forward while answering.
#include "model/AnswerHistory.h"
#include "model/ModeButtons.h"
#include "ui/Interaction.h"

namespace tallix::interaction {

void UndoByKey(PuzzleState& state, WindowServices& window) {
    if (ActionButtonAction(state.mode) == ButtonAction::UndoEntry) {
        PressActionButton(state, window);
    }
}

void RedoByKey(PuzzleState& state, WindowServices& window) {
    if (state.mode == Mode::Answering && RedoLastEntry(state)) {
        window.InvalidateAll();
    }
}

}  // namespace tallix::interaction
