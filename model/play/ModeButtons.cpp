#include "model/play/ModeButtons.h"

#include "model/board/StatusText.h"
#include "model/play/AnswerActions.h"
#include "model/play/AnswerHistory.h"
#include "model/play/BoardOperations.h"
#include "model/play/BoardUndo.h"

namespace tallix {

void SwitchMode(Puzzle& puzzle, RedoRecord& redo) {
    // Every press is one step back for undo (model/play/BoardUndo.h), the reset above all.
    RecordBoardStep(puzzle, redo);
    if (puzzle.mode == Mode::AnswerStart) {
        // The marks are the answer's: creation mode keeps its flag bytes as they always were.
        // Only undoing the press brings them back, as it brings back the digits of a reset.
        TakeBackPencilMarks(puzzle, redo);
    }
    // Every change of mode starts the answer afresh or leaves it: the answer's steps live on in
    // the board step alone.
    ForgetAnswerSteps(redo);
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
    RecordBoardStep(puzzle, redo);
    ClearBoard(puzzle);
    ForgetAnswerSteps(redo);
    puzzle.mode = Mode::Creation;
    puzzle.selectedNumber = 3;
}

}  // namespace tallix
