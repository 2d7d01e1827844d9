// The commands that move a puzzle between the editor and other tools: import from and export to
// a puzz.link URL, a pzprv3 file or grid text, the board as a PNG or SVG image, and the clipboard
// (Ctrl+C copies the URL and the image, Ctrl+V pastes a puzzle). An import or paste replaces the
// puzzle only when it was read; its problem or notices are told to the user either way.
#pragma once

#include <QString>
#include <functional>

#include "model/board/Puzzle.h"
#include "model/play/AnswerHistory.h"
#include "model/play/ViewState.h"
#include "ui/common/CommandTarget.h"

class QWidget;

namespace tallix {

class FileDialogs;
struct ExchangeImport;
enum class UiText;

class ExchangeCommands : public CommandTarget {
  public:
    // replaced runs after a new puzzle took the board's place, to repaint it (the state asks for
    // the rebuild and the window size at the next paint, as after a load). view and redo: what
    // the view shows and what can be redone, which a new puzzle updates as a load does.
    ExchangeCommands(Puzzle& state, ViewState& view, RedoRecord& redo, FileDialogs& fileDialogs,
                     QWidget* owner, std::function<void()> replaced);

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
    RedoRecord& redo_;
    FileDialogs& fileDialogs_;
    QWidget* owner_;
    std::function<void()> replaced_;
};

}  // namespace tallix
