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
