#include "ui/app/ToolCommands.h"

#include "ui/board/BoardView.h"
#include "ui/tools/GeneratorDialog.h"
#include "ui/tools/HintCommands.h"
#include "ui/app/MainWindow.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix {

bool HandleToolCommand(Command command, Puzzle& state, BoardView& view, MainWindow& window) {
    switch (command) {
        case Command::CheckUniqueness:
            if (CheckUniqueness(state, &window)) {
                view.InvalidateAll();
            }
            return true;
        case Command::ShowHint:
            ShowHint(state, view, &window);
            return true;
        case Command::CheckEntries:
            CheckEntriesSoFar(state, view, &window);
            return true;
        case Command::GeneratePuzzle:
            if (GeneratePuzzleFromDialog(state, &window)) {
                // A new puzzle with no file yet, as after the new-puzzle command.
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
