#include "model/play/ModeButtons.h"

#include "model/board/StatusText.h"
#include "model/play/AnswerActions.h"
#include "model/play/AnswerHistory.h"
#include "model/play/BoardOperations.h"

namespace tallix {

void SwitchMode(Puzzle& state, RedoRecord& redo) {
    if (state.mode == Mode::AnswerStart) {
        // The marks are the answer's: creation mode keeps its flag bytes as they always were.
        // They go for good, as the digits do on every way back to answer start: no undo crosses
        // a change of mode.
        TakeBackPencilMarks(state, redo);
    }
    // Every change of mode starts the answer afresh or leaves it: nothing is left to redo.
    ForgetRedo(redo);
    if (state.mode == Mode::Creation) {
        // The grid, the status and the history entries stay.
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
        state.selectedNumber = 1;
    } else if (state.mode == Mode::AnswerStart) {
        state.selectedNumber = 3;
        state.status = Status::None;
        state.mode = Mode::Creation;
    } else {
        // The chosen digit stays.
        ResetToStart(state);
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
    }
}

ButtonAction ActionButtonAction(Mode mode) {
    switch (mode) {
        case Mode::AnswerStart:
            return ButtonAction::Analyse;
        case Mode::Answering:
            return ButtonAction::UndoEntry;
        case Mode::Creation:
        case Mode::AutoSolved:
            break;
    }
    return ButtonAction::ClearBoard;
}

void ClearToCreation(Puzzle& state, RedoRecord& redo) {
    ClearBoard(state);
    ForgetRedo(redo);
    state.mode = Mode::Creation;
    state.selectedNumber = 3;
}

}  // namespace tallix
