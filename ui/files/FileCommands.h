// The file menu's own commands on .sum files and paper: open, save, text export, print, print
// preview and printer setup. One open serves the menu and the command line. A puzzle read goes to
// the puzzle's owner, which puts it on the board once the owner agreed that the work on it may go;
// the dialogs are injected, so tests answer them. The save writes a puzzle that has a file in
// place; save as, and the save of an untitled puzzle, ask for the name.
#pragma once

#include <QString>
#include <string>

#include "ui/common/CommandTarget.h"

class QWidget;

namespace tallix {

class FileDialogs;
class PuzzleOwner;
class WindowServices;

class FileCommands : public CommandTarget {
  public:
    // view: repainted after a save, as the board shows the saved state; owner: the dialogs'
    // parent window.
    FileCommands(PuzzleOwner& puzzle, WindowServices& view, FileDialogs& dialogs, QWidget* owner);

    bool HandleCommand(Command command) override;
    // The open dialog, then OpenFile.
    void OpenPuzzle();
    // Reads a .sum file (path: its name's bytes as the system spells them). From the menu a file
    // that cannot be read leaves the board as it was; named on the command line it leaves an
    // empty board (nothing was on it yet), saying so either way.
    void OpenFile(const std::string& path, bool fromCommandLine);
    // In place when the puzzle has a file, else as SavePuzzleAs. True when it was written.
    bool SavePuzzleInPlace();
    // The save dialog, offering the puzzle's file or a fresh name (SuggestedSavePath), then the
    // write. True when it was written.
    bool SavePuzzleAs();
    void SaveAsText();
    void PrintPuzzleNow();
    void ShowPrintPreview();
    void OpenPrinterSetup();

    // The menu's and the keys' entries to the two saves.
    void Save() { SavePuzzleInPlace(); }
    void SaveAs() { SavePuzzleAs(); }

  private:
    // Writes the puzzle to path, reporting a failure; true when written.
    bool WriteTo(const QString& path, bool inPlace);
    // The file the puzzle came from or was saved to; else 「問題1.sum」 (or the first number not
    // yet taken) in the folder last used, or the documents folder.
    QString SuggestedSavePath() const;

    PuzzleOwner& puzzle_;
    WindowServices& view_;
    FileDialogs& dialogs_;
    QWidget* owner_;
    QString lastFolder_;  // of the last .sum file opened or saved
};

}  // namespace tallix
