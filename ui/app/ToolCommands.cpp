#include "ui/app/ToolCommands.h"

#include "ui/app/EditorState.h"
#include "ui/app/MainWindow.h"
#include "ui/board/BoardView.h"
#include "ui/tools/CombinationWindow.h"
#include "ui/tools/GeneratorDialog.h"
#include "ui/tools/HintCommands.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix {
namespace {

const CommandEntry<ToolCommands> kToolCommands[] = {
    {Command::CheckUniqueness, &ToolCommands::CheckUniqueness},
    {Command::ShowHint, &ToolCommands::ShowHint},
    {Command::CheckEntries, &ToolCommands::CheckEntries},
    {Command::GeneratePuzzle, &ToolCommands::GeneratePuzzle},
    {Command::ShowCombinations, &ToolCommands::ShowCombinations},
    {Command::FillPattern, &ToolCommands::FillPattern},
};

}  // namespace

ToolCommands::ToolCommands(EditorState& editor, BoardView& view, MainWindow& window)
    : editor_(editor), view_(view), window_(window) {}

bool ToolCommands::HandleCommand(Command command) {
    return DispatchCommand(*this, kToolCommands, command);
}

void ToolCommands::CheckUniqueness() {
    EditorParts parts = editor_.parts();
    const UniquenessShown shown = tallix::CheckUniqueness(parts, counter_, &window_);
    if (shown.changed) {
        // "Not a puzzle" speaks of the board as it is now: it goes with the next input.
        if (shown.replacedStatus) {
            view_.RestoreStatusAtNextInput(*shown.replacedStatus);
        }
        // The circled place (a second solution's, or the fault's) comes into sight.
        view_.ScrollToCell(parts.viewState.circleColumn, parts.viewState.circleRow);
        view_.InvalidateAll();
    }
}

void ToolCommands::ShowHint() {
    const EditorParts parts = editor_.parts();
    tallix::ShowHint(parts.puzzle, parts.nonConsecutive, counter_, view_, &window_);
}

void ToolCommands::CheckEntries() {
    const EditorParts parts = editor_.parts();
    CheckEntriesSoFar(parts.puzzle, parts.nonConsecutive, counter_, view_, &window_);
}

void ToolCommands::GeneratePuzzle() {
    Generate(false);
}

// Asked before the dialog: the work the generator would replace is settled before its wait.
void ToolCommands::Generate(bool patternFirst) {
    if (!editor_.MayDiscard()) {
        return;
    }
    const std::unique_ptr<Puzzle> made =
        GeneratePuzzleFromDialog(editor_.parts(), &window_, generatorChoices_, patternFirst);
    if (made) {
        editor_.ReplacePuzzle(*made, {PuzzleSource::kGenerated, {}, {}});
    }
}

void ToolCommands::ShowCombinations() {
    if (combinations_ == nullptr) {
        combinations_ = new CombinationWindow(&window_);
        // Every change of the board or the cursor repaints the view.
        QObject::connect(&view_, &BoardView::Painted, combinations_, [this]() {
            if (combinations_->isVisible()) {
                const CellCursor& cursor = view_.Keys().cursor;
                combinations_->ShowCell(editor_.state(), cursor.x, cursor.y);
            }
        });
    }
    if (combinations_->isVisible()) {
        combinations_->hide();
        return;
    }
    const CellCursor& cursor = view_.Keys().cursor;
    combinations_->ShowCell(editor_.state(), cursor.x, cursor.y);
    combinations_->ShowBesideOwner();
}

void ToolCommands::FillPattern() {
    Generate(true);
}

}  // namespace tallix
