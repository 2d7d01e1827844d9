// The tool menu's commands: the uniqueness check, the hint, the entry check, the generator, the
// pattern fill and the combination view.
#pragma once

#include "ui/common/CommandTarget.h"
#include "ui/tools/GeneratorChoices.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix {

class BoardView;
class CombinationWindow;
class EditorState;
class MainWindow;

class ToolCommands : public CommandTarget {
  public:
    // editor: the state the tools work on, which takes a generated puzzle; view: where their
    // marks and circles show.
    ToolCommands(EditorState& editor, BoardView& view, MainWindow& window);

    bool HandleCommand(Command command) override;
    void CheckUniqueness();
    void ShowHint();
    void CheckEntries();
    void GeneratePuzzle();
    // Shows the combination view beside the main window, or hides it when it shows.
    void ShowCombinations();
    CombinationWindow* combinations() const { return combinations_; }
    // How the uniqueness check, the hint and the entry check count solutions (CountSolutions
    // unless a test gives another).
    void UseSolutionCounter(SolutionCountFunction counter) { counter_ = std::move(counter); }
    void FillPattern();

  private:
    // The generator dialog, then the puzzle made, when one was.
    void Generate(bool patternFirst);

    EditorState& editor_;
    BoardView& view_;
    MainWindow& window_;
    CombinationWindow* combinations_ = nullptr;  // made at first use, owned by the window
    SolutionCountFunction counter_ = CountSolutions;
    GeneratorChoices generatorChoices_;  // the generator dialog's last choices, for the session
};

}  // namespace tallix
