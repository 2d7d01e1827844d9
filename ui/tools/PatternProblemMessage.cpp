/*
 * Turns a pattern fault into one string-table sentence. For faults tied to a cell, `placed` fills
 * the column and row first, and later arg calls fill the remaining placeholders in order: side,
 * clue, length or tries. kNone and any fault outside the listed cases give an empty string.
 */
#include "ui/tools/PatternProblemMessage.h"

#include "ui/common/StringTable.h"

namespace tallix {

QString PatternProblemMessage(const PatternProblem& problem) {
    // The across or down wording, used only by the faults about one run.
    const QString side = UiString(problem.across ? UiText::PatternAcross : UiText::PatternDown);
    // Fills the first two placeholders with x then y, numbered as the header describes.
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
        case PatternFault::kMirroredBlock:
            return placed(UiText::PatternMirroredBlock)
                .arg(problem.width)
                .arg(problem.height)
                .arg(UiString(problem.width == kLongestRun ? UiText::PatternMirroredUpsideDown
                                                           : UiText::PatternMirroredLeftRight));
        case PatternFault::kGivensContradict:
            return UiString(UiText::PatternGivensContradict);
        case PatternFault::kGivensAmbiguous:
            return placed(UiText::PatternGivensAmbiguous);
        case PatternFault::kGivensFixed:
            // When the givens' puzzle was not solved, the message carries no stars and no score.
            if (!problem.solved) {
                return UiString(UiText::PatternGivensUnsolved);
            }
            return UiString(UiText::PatternGivensFixed)
                .arg(QString(problem.stars, QChar(0x2605)))
                .arg(problem.score, 0, 'f', 1);
        case PatternFault::kNoUniqueFill:
            // Without a placed cell the message gives only the number of tries.
            if (!problem.placed) {
                return UiString(UiText::PatternNoUniqueFillUnplaced).arg(problem.tries);
            }
            return placed(UiText::PatternNoUniqueFill).arg(problem.tries);
    }
    return QString();
}

}  // namespace tallix
