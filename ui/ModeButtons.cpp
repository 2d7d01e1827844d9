// The switch button and the action button: their meaning changes with the mode.
//
//   mode           switch button                    action button
//   creation       to answer start                  clear the board
//   answer start   back to creation                 analyse, then auto-solved
//   answering      back to answer start (reset)     undo one entry
//   auto-solved    back to answer start (reset)     clear the board, back to creation
#include "model/StatusText.h"
#include "solver/AutoSolve.h"
#include "ui/Interaction.h"

namespace tallix::interaction {
namespace {

void ClearToCreation(PuzzleState& state, WindowServices& window) {
    ClearBoard(state);
    state.mode = Mode::Creation;
    state.selectedNumber = 3;
    window.InvalidateAll();
}

void Analyse(PuzzleState& state, WindowServices& window) {
    // The analyser may run for a while: its waiting message has to be on the screen first.
    state.status = kStatusAnalysing;
    window.RepaintAllNow();
    AnalyseAsAutoSolveButton(state);
    window.InvalidateAll();
}

}  // namespace

void PressSwitchButton(PuzzleState& state, WindowServices& window) {
    if (state.mode == Mode::Creation) {
        // The grid, the status and the history entries stay.
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
        state.selectedNumber = 1;
    } else if (state.mode == Mode::AnswerStart) {
        state.selectedNumber = 3;
        state.status = kStatusNone;
        state.mode = Mode::Creation;
    } else {
        // The chosen digit stays.
        ResetToStart(state);
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
    }
    window.InvalidateAll();
}

void PressActionButton(PuzzleState& state, WindowServices& window) {
    switch (state.mode) {
        case Mode::Creation:
        case Mode::AutoSolved:
            ClearToCreation(state, window);
            break;
        case Mode::AnswerStart:
            Analyse(state, window);
            break;
        case Mode::Answering:
            if (UndoLastEntry(state)) {
                window.InvalidateAll();
            }
            break;
        default:
            break;  // only a damaged file brings another mode
    }
}

}  // namespace tallix::interaction
