#include "ui/board/EditorParts.h"

#include "solver/analyser/AutoSolve.h"

namespace tallix {

void AnalyseInEditor(EditorParts& parts) {
    Analysis& analysis = parts.analysis;
    ViewState& view = parts.viewState;
    analysis.nonConsecutive = parts.nonConsecutive;
    // The view's circle and the analysis's error place are one place to the user.
    analysis.errorColumn = view.circleColumn;
    analysis.errorRow = view.circleRow;
    analysis.errorKind = view.circleKind;
    AnalyseAsAutoSolveButton(parts.puzzle, analysis);
    view.circleColumn = analysis.errorColumn;
    view.circleRow = analysis.errorRow;
    view.circleKind = analysis.errorKind;
    view.trialRounds = analysis.trialRounds;
}

}  // namespace tallix
