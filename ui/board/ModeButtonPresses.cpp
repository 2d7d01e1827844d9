// The two buttons beside the board: the mode table in model/play/ModeButtons.h changes the puzzle,
// this repaints it.
#include "model/play/ModeButtons.h"

#include "model/play/AnswerHistory.h"
#include "model/board/StatusText.h"
#include "solver/analyser/AutoSolve.h"
#include "ui/board/Interaction.h"

namespace tallix::interaction {
namespace {

void Analyse(Puzzle& state, WindowServices& window) {
    // The analyser may run for a while: its waiting message has to be on the screen first.
    state.status = kStatusAnalysing;
    window.RepaintAllNow();
    AnalyseAsAutoSolveButton(state);
    window.InvalidateAll();
}

}  // namespace

void PressSwitchButton(Puzzle& state, WindowServices& window) {
    SwitchMode(state);
    window.InvalidateAll();
}

void PressActionButton(Puzzle& state, WindowServices& window) {
    switch (ActionButtonAction(state.mode)) {
        case ButtonAction::ClearBoard:
            ClearToCreation(state);
            window.InvalidateAll();
            break;
        case ButtonAction::Analyse:
            Analyse(state, window);
            break;
        case ButtonAction::UndoEntry:
            if (UndoLastEntry(state)) {
                window.InvalidateAll();
            }
            break;
    }
}

}  // namespace tallix::interaction
