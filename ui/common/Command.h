// Every command a menu item or a key sends. Routing hands a command to the view first, then to
// the application; the first that takes it handles it.
#pragma once

#include <QMetaType>

namespace tallix {

enum class Command {
    // File menu and keys.
    NewPuzzle,
    OpenPuzzle,
    SavePuzzle,    // Ctrl+S and the menu's save item: in place when the puzzle has a file
    SavePuzzleAs,  // Ctrl+Shift+S: always asks for the name
    SaveText,
    ImportPuzzle,  // from a puzz.link URL, pzprv3 or grid text file
    ExportPuzzle,  // to one of those, as the dialog's filter chooses
    SaveImage,     // PNG or SVG
    Print,
    PrintPreview,
    PrinterSetup,
    Exit,
    // Size menu.
    SizeTenByTen,
    SizeTwelveByTwelve,
    SizeCustom,
    NonConsecutive,
    // Tool menu.
    CheckUniqueness,  // Ctrl+U
    ShowHint,         // Ctrl+H
    CheckEntries,     // the menu only
    GeneratePuzzle,   // Ctrl+G
    // Tool menu: the pencil marks (Ctrl+M) and the combination view (Ctrl+K).
    FillPencilMarks,
    ShowCombinations,
    FillPattern,  // clues for the board's own black cells, the menu only
    // Help menu.
    HelpRules,
    HelpCreation,
    HelpAnswer,
    About,
    // Keys. Undo and Redo take an entry back or put it back while answering; Copy and Paste
    // move the puzzle through the clipboard; the others no handler takes yet.
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    NextPane,
    PreviousPane,
};

}  // namespace tallix

Q_DECLARE_METATYPE(tallix::Command)
