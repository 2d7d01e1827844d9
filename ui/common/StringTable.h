// The program's own strings as data, looked up by name.
#pragma once

#include <QString>
#include <string>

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
    // Printing and background work.
    PrintFailed,
    Cancel,
    // The board's keys on the message line: the clue side, a refusal.
    SideAcross,
    SideDown,
    TypedClue,  // %1 the side, %2 the clue typed so far
    KeyDigitOnFilledCell,
    KeyDigitOnBlackCell,
    KeyMarkOnFilledCell,
    KeyClueOutOfRange,
    KeyClueOnWhiteCell,
    KeyNoAcrossRun,
    KeyNoDownRun,
    KeyClueAlreadySet,
    // The combination view.
    CombinationTitle,
    CombinationNoClue,   // %1 the side
    CombinationRun,      // %1 the side, %2 the clue, %3 the cells
    CombinationEntered,  // %1 the digits entered, %2 the open cells, %3 what they must add up to
    CombinationFilled,
    CombinationNone,
    CombinationShared,  // %1 the digits every set shares, or CombinationSharedNone
    CombinationSharedNone,
    CombinationNoRun,
    // Before work is discarded, and after a save in place.
    SaveChangesQuestion,
    SaveChangesSave,
    SaveChangesDiscard,
    SavedInPlace,  // %1 the file's name
    FirstUntitledName,
};

QString UiString(UiText id);
// The same text as UTF-8, for the message line and the views built as std::string.
std::string UiUtf8(UiText id);

}  // namespace tallix
