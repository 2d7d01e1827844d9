// The file menu's own commands on .sum files and paper: open, save, text export, print, print
// preview and printer setup. One open serves the menu and the command line. A puzzle read goes to
// the puzzle's owner, which puts it on the board; the dialogs are injected, so tests answer them.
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
    void SavePuzzleAs();
    void SaveAsText();
    void PrintPuzzleNow();
    void ShowPrintPreview();
    void OpenPrinterSetup();

  private:
    PuzzleOwner& puzzle_;
    WindowServices& view_;
    FileDialogs& dialogs_;
    QWidget* owner_;
};

}  // namespace tallix
