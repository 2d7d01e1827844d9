// The view's mouse handlers: every press runs the prologue, then the branch of its mode.
#include "ui/board/Interaction.h"

#include "ui/board/AnswerPresses.h"
#include "ui/board/CreationPresses.h"

namespace tallix {

namespace {

// The prologue and the one board hit test, shared by both buttons.
Press MakePress(const Puzzle& state, WindowServices& window, int clientX, int clientY) {
    Press press = interaction::PressPrologue(window, clientX, clientY);
    press.onBoard = interaction::HitBoard(state, press, press.cell);
    return press;
}

}  // namespace

Press PressLeft(EditorParts& parts, WindowServices& window, int clientX, int clientY) {
    const Press press = MakePress(parts.puzzle, window, clientX, clientY);
    BoardChanges changes(parts.puzzle, window);
    if (parts.puzzle.mode == Mode::Creation) {
        interaction::CreationLeftPress(parts, changes, press);
    } else {
        interaction::AnswerLeftPress(parts, changes, press);
    }
    changes.Finish();
    return press;
}

Press PressRight(EditorParts& parts, WindowServices& window, int clientX, int clientY) {
    const Press press = MakePress(parts.puzzle, window, clientX, clientY);
    BoardChanges changes(parts.puzzle, window);
    if (parts.puzzle.mode == Mode::Creation) {
        interaction::CreationRightPress(parts, changes, press);
    } else {
        interaction::AnswerRightPress(parts, changes, press);
    }
    changes.Finish();
    return press;
}

void ReleasePress(WindowServices& window) {
    window.ReleaseCapture();
}

}  // namespace tallix
