// The view's mouse handlers: every press runs the prologue, then the branch of its mode.
#include "ui/Interaction.h"

namespace tallix {

void PressLeft(PuzzleState& state, WindowServices& window, int clientX, int clientY) {
    interaction::PressPrologue(state, window, clientX, clientY);
    if (state.mode == Mode::Creation) {
        interaction::CreationLeftPress(state, window);
    } else {
        interaction::AnswerLeftPress(state, window);
    }
}

void PressRight(PuzzleState& state, WindowServices& window, int clientX, int clientY) {
    interaction::PressPrologue(state, window, clientX, clientY);
    if (state.mode == Mode::Creation) {
        interaction::CreationRightPress(state, window);
    } else {
        interaction::AnswerRightPress(state, window);
    }
}

void ReleasePress(WindowServices& window) {
    window.ReleaseCapture();
}

}  // namespace tallix
