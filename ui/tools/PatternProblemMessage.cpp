#include "ui/tools/PatternProblemMessage.h"

#include "ui/common/StringTable.h"

namespace tallix {

QString PatternProblemMessage(const PatternProblem& problem) {
    const QString side = UiString(problem.across ? UiText::PatternAcross : UiText::PatternDown);
    const auto placed = [&problem](UiText text) {
        return UiString(text).arg(problem.x).arg(problem.y);
    };
    switch (problem.fault) {
        case PatternFault::kNone:
            return QString();
        case PatternFault::kNoWhiteCell:
            return UiString(UiText::PatternNoWhiteCell);
        case PatternFault::kWhiteBorder:
            return placed(UiText::PatternWhiteBorder);
        case PatternFault::kLoneCell:
            return placed(UiText::PatternLoneCell).arg(side);
        case PatternFault::kLongRun:
            return placed(UiText::PatternLongRun).arg(side).arg(problem.length);
        case PatternFault::kClueWithoutRun:
            return placed(UiText::PatternClueWithoutRun).arg(side);
        case PatternFault::kClueImpossible:
            return placed(UiText::PatternClueImpossible)
                .arg(side)
                .arg(problem.clue)
                .arg(problem.length);
        case PatternFault::kNoUniqueFill:
            return placed(UiText::PatternNoUniqueFill).arg(problem.tries);
    }
    return QString();
}

}  // namespace tallix
