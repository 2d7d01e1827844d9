#include "ui/app/ToolCommands.h"

#include "ui/app/MainWindow.h"
#include "ui/board/BoardView.h"
#include "ui/tools/GeneratorDialog.h"
#include "ui/tools/HintCommands.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix {

bool HandleToolCommand(Command command, BoardView& view, MainWindow& window,
                       PuzzleReports& reports) {
    EditorParts& parts = view.parts();
    switch (command) {
        case Command::CheckUniqueness:
            if (CheckUniqueness(parts, &window)) {
                view.InvalidateAll();
            }
            return true;
        case Command::ShowHint:
            ShowHint(parts.puzzle, parts.nonConsecutive, view, &window);
            return true;
        case Command::CheckEntries:
            CheckEntriesSoFar(parts.puzzle, parts.nonConsecutive, view, &window);
            return true;
        case Command::GeneratePuzzle:
            if (GeneratePuzzleFromDialog(parts, &window)) {
                reports.PuzzleArrived({QString(), true});  // a new puzzle with no file yet
            }
            return true;
        default:
            return false;
    }
}

}  // namespace tallix
