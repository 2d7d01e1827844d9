// The switch button and the action button beside the board: what each does to the puzzle in
// each mode. Repainting is the caller's.
//
//   mode           switch button                    action button
//   creation       to answer start                  clear the board
//   answer start   back to creation (marks out)     analyse, then auto-solved
//   answering      back to answer start (reset)     undo one entry
//   auto-solved    back to answer start (reset)     clear the board, back to creation
#pragma once

#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"

namespace tallix {

// The switch button's change of mode, one board step for undo.
void SwitchMode(Puzzle& puzzle, RedoRecord& redo);

// What the action button does in a mode.
enum class ButtonAction {
    ClearBoard,  // ClearToCreation
    Analyse,     // the analyser, as the auto-solve button runs it
    UndoEntry,   // UndoLastEntry
};
ButtonAction ActionButtonAction(Mode mode);

// An empty board of the current size in creation mode, with the smallest clue chosen; one
// board step for undo, and nothing is left to redo.
void ClearToCreation(Puzzle& puzzle, RedoRecord& redo);

}  // namespace tallix
