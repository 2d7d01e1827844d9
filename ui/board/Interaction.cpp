// The view's mouse handlers: every press runs the prologue, then the branch of its mode.
#include "ui/board/Interaction.h"

namespace tallix {

Press PressLeft(Puzzle& state, WindowServices& window, int clientX, int clientY) {
    const Press press = interaction::PressPrologue(window, clientX, clientY);
    if (state.mode == Mode::Creation) {
        interaction::CreationLeftPress(state, window, press);
    } else {
        interaction::AnswerLeftPress(state, window, press);
    }
    return press;
}

Press PressRight(Puzzle& state, WindowServices& window, int clientX, int clientY) {
    const Press press = interaction::PressPrologue(window, clientX, clientY);
    if (state.mode == Mode::Creation) {
        interaction::CreationRightPress(state, window, press);
    } else {
        interaction::AnswerRightPress(state, window, press);
    }
    return press;
}

void ReleasePress(WindowServices& window) {
    window.ReleaseCapture();
}

}  // namespace tallix
