// The tool menu's commands: the uniqueness check, the hint, the entry check, the generator, the
// pattern fill and the combination view.
#pragma once

#include "ui/common/CommandTarget.h"
#include "ui/tools/GeneratorChoices.h"

namespace tallix {

class BoardView;
class CombinationWindow;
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
    // Shows the combination view beside the main window, or hides it when it shows.
    void ShowCombinations();
    CombinationWindow* combinations() const { return combinations_; }
    void FillPattern();

  private:
    BoardView& view_;
    MainWindow& window_;
    PuzzleReports& reports_;
    CombinationWindow* combinations_ = nullptr;  // made at first use, owned by the window
    GeneratorChoices generatorChoices_;  // the generator dialog's last choices, for the session
};

}  // namespace tallix
