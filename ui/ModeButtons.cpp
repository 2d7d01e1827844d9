// The two buttons beside the board: the mode table in model/ModeButtons.h changes the puzzle,
// this repaints it.
#include "model/ModeButtons.h"

#include "model/AnswerHistory.h"
#include "model/StatusText.h"
#include "solver/AutoSolve.h"
#include "ui/Interaction.h"

namespace tallix::interaction {
namespace {

void Analyse(PuzzleState& state, WindowServices& window) {
    // The analyser may run for a while: its waiting message has to be on the screen first.
    state.status = kStatusAnalysing;
    window.RepaintAllNow();
    AnalyseAsAutoSolveButton(state);
    window.InvalidateAll();
}

}  // namespace

void PressSwitchButton(PuzzleState& state, WindowServices& window) {
    SwitchMode(state);
    window.InvalidateAll();
}

void PressActionButton(PuzzleState& state, WindowServices& window) {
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
