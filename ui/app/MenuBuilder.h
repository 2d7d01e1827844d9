// Turns the menu table into a Qt menu bar. Each item's QAction carries its command in data();
// triggering it calls onCommand with that command.
#pragma once

#include <cstddef>
#include <functional>

#include "ui/app/MenuTable.h"

class QMenuBar;

namespace tallix {

// Fills menuBar with the popups and items of the table. Items have no key bindings of their own
// (the accelerator table gives them); the key shown after the tab is only text.
void BuildMenuBar(QMenuBar& menuBar, const MenuEntry* entries, std::size_t count,
                  const std::function<void(Command)>& onCommand);

}  // namespace tallix
