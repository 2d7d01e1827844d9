#include "model/play/ModeButtons.h"

#include "model/board/StatusText.h"
#include "model/play/AnswerActions.h"
#include "model/play/AnswerHistory.h"
#include "model/play/BoardOperations.h"
#include "model/play/BoardUndo.h"

namespace tallix {

void SwitchMode(Puzzle& state, RedoRecord& redo) {
    // Every press is one step back for undo (model/play/BoardUndo.h), the reset above all.
    RecordBoardStep(state, redo);
    if (state.mode == Mode::AnswerStart) {
        // The marks are the answer's: creation mode keeps its flag bytes as they always were.
        // Only undoing the press brings them back, as it brings back the digits of a reset.
        TakeBackPencilMarks(state, redo);
    }
    // Every change of mode starts the answer afresh or leaves it: the answer's steps live on in
    // the board step alone.
    ForgetAnswerSteps(redo);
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
    RecordBoardStep(state, redo);
    ClearBoard(state);
    ForgetAnswerSteps(redo);
    state.mode = Mode::Creation;
    state.selectedNumber = 3;
}

}  // namespace tallix
