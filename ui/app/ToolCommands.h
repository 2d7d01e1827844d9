// The tool menu's commands: the uniqueness check, the hint, the entry check and the generator.
#pragma once

#include "ui/common/Command.h"

namespace tallix {

class BoardView;
class MainWindow;
class PuzzleReports;

// Runs command when it is a tool command and returns true; false for any other command.
// A generated puzzle is told to reports.
bool HandleToolCommand(Command command, BoardView& view, MainWindow& window,
                       PuzzleReports& reports);

}  // namespace tallix
