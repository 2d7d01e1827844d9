// The program's own strings as data, looked up by name.
#pragma once

#include <QString>

namespace tallix {

enum class UiText {
    AppTitle,       // message box captions
    WindowTitle,    // the main window's caption after the puzzle's title
    UntitledTitle,  // the puzzle's title before it is saved or opened
    ParseInt,
    ParseIntRange,
    SaveFailed,
    ExportFailed,
    LoadProblemTip,  // the reason a file could not be read, %1 naming the file
    DataFilter,
    TextFilter,
    ImportFilters,
    UrlFilter,
    Pzprv3Filter,
    GridTextFilter,
    PngFilter,
    SvgFilter,
    ImportFailed,
    PasteFailed,
    ExchangeExportFailed,
    ImageSaveFailed,
    // The uniqueness check.
    CheckRunning,
    CheckProgress,
    CheckNoSolution,
    CheckUnique,
    CheckUniqueSolvable,
    CheckUniqueBeyond,
    // The hint and the entry check.
    HintRunning,
    HintAnswerModeOnly,
    EntryCheckRunning,
    EntryCheckAnswerModeOnly,
    // The pencil marks' fill outside the modes that hold marks.
    FillMarksAnswerModeOnly,
    // The generator dialog.
    GenerateTitle,
    GenerateWidth,
    GenerateHeight,
    GenerateTarget,
    GenerateAnyStars,
    GenerateRunning,
    GenerateProgress,
    GenerateOutOfTries,
    GenerateRefused,
    GenerateFillPattern,
    GenerateLastResult,
    GenerateNoPattern,
    PatternAcross,
    PatternDown,
    PatternLoneCell,
    PatternLongRun,
    PatternClueWithoutRun,
    PatternClueImpossible,
    PatternWhiteBorder,
    PatternNoWhiteCell,
    PatternNoUniqueFill,
    PatternNoUniqueFillUnplaced,
    PatternMirroredBlock,
    PatternMirroredUpsideDown,
    PatternMirroredLeftRight,
    PatternGivensContradict,
    PatternGivensAmbiguous,
    PatternGivensFixed,
    PatternGivensUnsolved,
    // The score after a solved auto-solve, after the window's caption.
    ScoreCaption,
};

QString UiString(UiText id);

}  // namespace tallix
