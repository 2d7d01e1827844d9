// The two buttons beside the board: the mode table in model/play/ModeButtons.h changes the puzzle,
// this repaints it.
#include "ui/board/ModeButtonPresses.h"

#include "model/board/StatusText.h"
#include "model/play/AnswerActions.h"
#include "model/play/BoardUndo.h"
#include "model/play/ModeButtons.h"

namespace tallix::interaction {
namespace {

void Analyse(EditorParts& parts, BoardChanges& changes) {
    Puzzle& state = parts.puzzle;
    // The analysis changes the whole board and the mode: undo goes back to answer start.
    RecordBoardStep(state, parts.redo);
    // The analyser may run for a while: its waiting message has to be on the screen first.
    state.status = Status::Analysing;
    changes.AllNow();
    AnalyseInEditor(parts);
    changes.All();
}

}  // namespace

void PressSwitchButton(EditorParts& parts, BoardChanges& changes) {
    Puzzle& state = parts.puzzle;
    SwitchMode(state, parts.redo);
    changes.All();
}

void PressActionButton(EditorParts& parts, BoardChanges& changes) {
    Puzzle& state = parts.puzzle;
    switch (ActionButtonAction(state.mode)) {
        case ButtonAction::ClearBoard:
            ClearToCreation(state, parts.redo);
            changes.All();
            break;
        case ButtonAction::Analyse:
            Analyse(parts, changes);
            break;
        case ButtonAction::UndoEntry:
            if (UndoAnswerAction(state, parts.redo)) {
                changes.All();
            }
            break;
    }
}

}  // namespace tallix::interaction
