// The commands that move a puzzle between the editor and other tools: import from and export to
// a puzz.link URL, a pzprv3 file or grid text, the board as a PNG or SVG image, and the clipboard
// (Ctrl+C copies the URL and the image, Ctrl+V pastes a puzzle). An import or paste replaces the
// puzzle only when it was read; its problem or notices are told to the user either way.
#pragma once

#include <QString>

#include "model/board/Puzzle.h"
#include "model/play/ViewState.h"
#include "ui/common/CommandTarget.h"
#include "ui/common/PuzzleReports.h"

class QWidget;

namespace tallix {

class FileDialogs;
struct ExchangeImport;
enum class UiText;

class ExchangeCommands : public CommandTarget {
  public:
    // reports hears of every puzzle an import or paste puts on the board, as an untitled one.
    // view: what the view shows, which a new puzzle updates as a load does.
    ExchangeCommands(Puzzle& state, ViewState& view, PuzzleReports& reports,
                     FileDialogs& fileDialogs, QWidget* owner);

    bool HandleCommand(Command command) override;
    void ImportPuzzle();
    void ExportPuzzle();
    void SaveImage();
    void CopyPuzzle();
    void PastePuzzle();

  private:
    // Takes the imported puzzle when it was read, and tells its notices or its problem (after
    // the headline and where it came from).
    void TakeImport(const ExchangeImport& import, UiText failedHeadline, const QString& source);
    void ReportFailure(UiText headline, const QString& detail);

    Puzzle& state_;
    ViewState& view_;
    PuzzleReports& reports_;
    FileDialogs& fileDialogs_;
    QWidget* owner_;
};

}  // namespace tallix
