// The tool menu's commands: the uniqueness check, the hint, the entry check and the generator.
#pragma once

#include "ui/common/Command.h"

namespace tallix {

class BoardView;
class MainWindow;
struct Session;

// Runs command when it is a tool command and returns true; false for any other command.
bool HandleToolCommand(Command command, Session& session, BoardView& view, MainWindow& window);

}  // namespace tallix
