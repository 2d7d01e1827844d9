#include "ui/app/ToolCommands.h"

#include "ui/app/MainWindow.h"
#include "ui/board/BoardView.h"
#include "ui/common/PuzzleReports.h"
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

ToolCommands::ToolCommands(BoardView& view, MainWindow& window, PuzzleReports& reports)
    : view_(view), window_(window), reports_(reports) {}

bool ToolCommands::HandleCommand(Command command) {
    return DispatchCommand(*this, kToolCommands, command);
}

void ToolCommands::CheckUniqueness() {
    EditorParts& parts = view_.parts();
    const Status before = parts.puzzle.status;
    if (tallix::CheckUniqueness(parts, &window_)) {
        // "Not a puzzle" speaks of the board as it is now: it goes with the next input.
        if (parts.puzzle.status == Status::Contradiction && before != Status::Contradiction) {
            view_.RestoreStatusAtNextInput(before);
        }
        // The circled place (a second solution's, or the fault's) comes into sight.
        view_.ScrollToCell(parts.viewState.circleColumn, parts.viewState.circleRow);
        view_.InvalidateAll();
    }
}

void ToolCommands::ShowHint() {
    EditorParts& parts = view_.parts();
    tallix::ShowHint(parts.puzzle, parts.nonConsecutive, view_, &window_);
}

void ToolCommands::CheckEntries() {
    EditorParts& parts = view_.parts();
    CheckEntriesSoFar(parts.puzzle, parts.nonConsecutive, view_, &window_);
}

void ToolCommands::GeneratePuzzle() {
    if (GeneratePuzzleFromDialog(view_.parts(), &window_, generatorChoices_, false)) {
        reports_.PuzzleArrived({QString(), true});  // a new puzzle with no file yet
    }
}

void ToolCommands::ShowCombinations() {
    if (combinations_ == nullptr) {
        combinations_ = new CombinationWindow(&window_);
        // Every change of the board or the cursor repaints the view.
        QObject::connect(&view_, &BoardView::Painted, combinations_, [this]() {
            if (combinations_->isVisible()) {
                const CellCursor& cursor = view_.Keys().cursor;
                combinations_->ShowCell(view_.parts().puzzle, cursor.x, cursor.y);
            }
        });
    }
    if (combinations_->isVisible()) {
        combinations_->hide();
        return;
    }
    const CellCursor& cursor = view_.Keys().cursor;
    combinations_->ShowCell(view_.parts().puzzle, cursor.x, cursor.y);
    combinations_->ShowBesideOwner();
}

void ToolCommands::FillPattern() {
    if (GeneratePuzzleFromDialog(view_.parts(), &window_, generatorChoices_, true)) {
        reports_.PuzzleArrived({QString(), true});
    }
}

}  // namespace tallix
