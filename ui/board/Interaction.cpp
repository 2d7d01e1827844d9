// The view's mouse handlers: every press runs the prologue, then the branch of its mode.
#include "ui/board/Interaction.h"

#include "ui/board/AnswerPresses.h"
#include "ui/board/CreationPresses.h"

namespace tallix {

Press PressLeft(EditorParts& parts, WindowServices& window, int clientX, int clientY) {
    Puzzle& state = parts.puzzle;
    Press press = interaction::PressPrologue(window, clientX, clientY);
    press.onBoard = interaction::HitBoard(state, press, press.cell);
    if (state.mode == Mode::Creation) {
        interaction::CreationLeftPress(parts, window, press);
    } else {
        interaction::AnswerLeftPress(parts, window, press);
    }
    return press;
}

Press PressRight(EditorParts& parts, WindowServices& window, int clientX, int clientY) {
    Puzzle& state = parts.puzzle;
    Press press = interaction::PressPrologue(window, clientX, clientY);
    press.onBoard = interaction::HitBoard(state, press, press.cell);
    if (state.mode == Mode::Creation) {
        interaction::CreationRightPress(state, window, press);
    } else {
        interaction::AnswerRightPress(parts, window, press);
    }
    return press;
}

void ReleasePress(WindowServices& window) {
    window.ReleaseCapture();
}

}  // namespace tallix
