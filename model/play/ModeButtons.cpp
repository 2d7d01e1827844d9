#include "model/play/ModeButtons.h"

#include "model/board/StatusText.h"
#include "model/play/AnswerActions.h"
#include "model/play/AnswerHistory.h"
#include "model/play/BoardOperations.h"

namespace tallix {

void SwitchMode(Puzzle& puzzle, RedoRecord& redo) {
    if (puzzle.mode == Mode::AnswerStart) {
        // The marks are the answer's: creation mode keeps its flag bytes as they always were.
        // They go for good, as the digits do on every way back to answer start: no undo crosses
        // a change of mode.
        TakeBackPencilMarks(puzzle, redo);
    }
    // Every change of mode starts the answer afresh or leaves it: nothing is left to redo.
    ForgetRedo(redo);
    if (puzzle.mode == Mode::Creation) {
        // The grid, the status and the history entries stay.
        puzzle.mode = Mode::AnswerStart;
        puzzle.historyCount = 0;
        puzzle.selectedNumber = 1;
    } else if (puzzle.mode == Mode::AnswerStart) {
        puzzle.selectedNumber = 3;
        puzzle.status = Status::None;
        puzzle.mode = Mode::Creation;
    } else {
        // The chosen digit stays.
        ResetToStart(puzzle);
        puzzle.mode = Mode::AnswerStart;
        puzzle.historyCount = 0;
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

void ClearToCreation(Puzzle& puzzle, RedoRecord& redo) {
    ClearBoard(puzzle);
    ForgetRedo(redo);
    puzzle.mode = Mode::Creation;
    puzzle.selectedNumber = 3;
}

}  // namespace tallix
