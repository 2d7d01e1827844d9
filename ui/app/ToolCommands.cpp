#include "ui/app/ToolCommands.h"

#include "ui/app/MainWindow.h"
#include "ui/app/Session.h"
#include "ui/board/BoardView.h"
#include "ui/tools/GeneratorDialog.h"
#include "ui/tools/HintCommands.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix {

bool HandleToolCommand(Command command, Session& session, BoardView& view, MainWindow& window) {
    EditorParts& parts = view.parts();
    switch (command) {
        case Command::CheckUniqueness: {
            const Status before = parts.puzzle.status;
            if (CheckUniqueness(parts, &window)) {
                // "Not a puzzle" speaks of the board as it is now: it goes with the next input.
                if (parts.puzzle.status == Status::Contradiction &&
                    before != Status::Contradiction) {
                    view.RestoreStatusAtNextInput(before);
                }
                // The circled place (a second solution's, or the fault's) comes into sight.
                view.ScrollToCell(parts.viewState.circleColumn, parts.viewState.circleRow);
                view.InvalidateAll();
            }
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
                // A new puzzle with no file yet, as after the new-puzzle command.
                session.puzzlePath.clear();
                window.ShowUntitledPuzzle();
                view.ResetScrollSizes();
                view.ResizeWindowAtNextPaint();
                view.InvalidateAll();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace tallix
