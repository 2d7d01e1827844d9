// What the board's presses, keys and tools work on: the editor's state, part by part. Each part
// has one owner, the application (ui/app/TallixApplication.h); the board view and the tools are
// handed references.
#pragma once

#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"
#include "model/play/ViewState.h"
#include "solver/analyser/Analysis.h"

namespace tallix {

struct EditorParts {
    Puzzle& puzzle;        // what the .sum file stores
    Analysis& analysis;    // the auto-solve button's analysis, kept for the session
    ViewState& viewState;  // the circle, the digit and the stars the view shows
    RedoRecord& redo;      // the session's entries to redo
    bool& nonConsecutive;  // the session's variant switch
};

// The auto-solve button's analysis: under the session's variant, starting from the circle's
// place on the screen (the analysis keeps its error place when it finds no contradiction), and
// shown with its error place and trial rounds.
void AnalyseInEditor(EditorParts& parts);

}  // namespace tallix
