// The tool menu's commands: the uniqueness check, the hint, the entry check, the generator and
// the pattern fill.
#pragma once

#include "ui/common/CommandTarget.h"
#include "ui/tools/GeneratorChoices.h"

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
    void FillPattern();

  private:
    BoardView& view_;
    MainWindow& window_;
    PuzzleReports& reports_;
    GeneratorChoices generatorChoices_;  // the generator dialog's last choices, for the session
};

}  // namespace tallix
