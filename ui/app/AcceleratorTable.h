// The accelerator table as data, and the builder that turns it into window shortcuts.
#pragma once

#include <cstddef>
#include <functional>

#include "ui/common/Command.h"

class QWidget;

namespace tallix {

struct AcceleratorEntry {
    int modifiers;  // Qt::KeyboardModifiers bits
    int key;        // Qt::Key
    Command command;
};

// The main window's keys, in order. Several keys send commands that no handler takes; those keys
// do nothing. The board's own keys (the cursor, digits, clues) are the view's: ui/board/BoardKeys.h.
extern const AcceleratorEntry kMainAccelerators[];
extern const std::size_t kMainAcceleratorsSize;

// Adds one window-wide shortcut per entry to window; a key calls onCommand with its command.
void BuildAccelerators(QWidget& window, const AcceleratorEntry* entries, std::size_t count,
                       const std::function<void(Command)>& onCommand);

}  // namespace tallix
