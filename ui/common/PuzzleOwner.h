// The one owner of the puzzle on screen, as the commands below the application see it. Every
// puzzle that takes the board's place goes through ReplacePuzzle, whoever brought it, so what a
// replacement resets, and the question before it discards work, live in one place: the
// application's EditorState (ui/app/EditorState.h).
#pragma once

#include <QString>
#include <string>

#include "model/board/Puzzle.h"

namespace tallix {

// Where a new puzzle came from; each source resets its own share of the editor's state.
enum class PuzzleSource {
    kFile,            // read from a .sum file (the menu or the command line); the caption names it
    kUnreadableFile,  // the command line named a file that could not be read: an empty board
    kImport,          // read from another tool's format
    kPaste,           // read from the clipboard
    kGenerated,       // made by the generator: a fresh analysis and view
    kNewBoard,        // the new-puzzle command: the board stays, the window keeps its size
    kSizeCommand,     // a size command: the board is rebuilt at the next paint
};

struct PuzzleOrigin {
    PuzzleSource source = PuzzleSource::kNewBoard;
    QString path;         // kFile: the file read
    std::string problem;  // kUnreadableFile: why it could not be read (names the file)
};

class PuzzleOwner {
  public:
    virtual ~PuzzleOwner() = default;

    virtual const Puzzle& puzzle() const = 0;
    // Whether the board holds work that the last open, save or replacement did not: what a
    // replacement or the program's end would lose.
    virtual bool IsModified() const = 0;
    // The file the puzzle stands for (the caption's); empty: untitled.
    virtual QString puzzleFile() const = 0;
    // Called before anything replaces or closes the puzzle. With work to lose asks once to save
    // (through the normal save), discard or cancel; true when the caller may go on: nothing to
    // lose, discarded, or saved. Cancel, a cancelled save dialog or a failed save: false.
    virtual bool MayDiscard() = 0;
    // Puts next on the board, resets what its origin requires, forgets what could be redone and
    // brings the caption, the scroll sizes and the window up to date.
    virtual void ReplacePuzzle(const Puzzle& next, const PuzzleOrigin& origin) = 0;
    // A file chosen to open could not be read: the board stays, the message line says so and
    // its tooltip gives the reason.
    virtual void KeepPuzzleAfterUnreadableFile(const std::string& reason) = 0;
    // The puzzle was written to path: the caption names that file from now on and the board is
    // unmodified. inPlace: saved without a dialog, so the message line says where it went.
    virtual void PuzzleSaved(const QString& path, bool inPlace) = 0;
};

}  // namespace tallix
