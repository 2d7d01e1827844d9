// The commands that move a puzzle between the editor and other tools: import from and export to
// a puzz.link URL, a pzprv3 file or grid text, the board as a PNG or SVG image, and the clipboard
// (Ctrl+C copies the URL and the image, Ctrl+V pastes a puzzle). An import or paste replaces the
// puzzle only when it was read; its problem or notices are told to the user either way.
#pragma once

#include <QString>

#include "model/board/Puzzle.h"
#include "ui/common/CommandTarget.h"
#include "ui/common/PuzzleOwner.h"

class QWidget;

namespace tallix {

class FileDialogs;
struct ExchangeImport;
enum class UiText;

class ExchangeCommands : public CommandTarget {
  public:
    // puzzle: the owner, which takes every puzzle an import or paste reads, as an untitled one.
    ExchangeCommands(PuzzleOwner& puzzle, FileDialogs& fileDialogs, QWidget* owner);

    bool HandleCommand(Command command) override;
    void ImportPuzzle();
    void ExportPuzzle();
    void SaveImage();
    void CopyPuzzle();
    void PastePuzzle();

  private:
    // Takes the imported puzzle when it was read, and tells its notices or its problem (after
    // the headline and where it came from).
    void TakeImport(const ExchangeImport& import, PuzzleSource kind, UiText failedHeadline,
                    const QString& source);
    void ReportFailure(UiText headline, const QString& detail);

    PuzzleOwner& puzzle_;
    const Puzzle& state_;  // the owner's
    FileDialogs& fileDialogs_;
    QWidget* owner_;
};

}  // namespace tallix
