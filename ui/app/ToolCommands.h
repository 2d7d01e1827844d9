// The tool menu's commands: the uniqueness check, the hint, the entry check and the generator.
#pragma once

#include "ui/common/CommandTarget.h"

namespace tallix {

class BoardView;
class MainWindow;
class PuzzleReports;

class ToolCommands : public CommandTarget {
  public:
    // A generated puzzle is told to reports.
    ToolCommands(BoardView& view, MainWindow& window, PuzzleReports& reports);

    bool HandleCommand(Command command) override;
    void CheckUniqueness();
    void ShowHint();
    void CheckEntries();
    void GeneratePuzzle();

  private:
    BoardView& view_;
    MainWindow& window_;
    PuzzleReports& reports_;
};

}  // namespace tallix
