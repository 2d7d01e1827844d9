// The main menu as data: one row per popup, item or separator, in menu order.
#pragma once

#include <cstddef>

#include "ui/common/Command.h"

namespace tallix {

enum class MenuRow { Popup, Item, Separator };

struct MenuEntry {
    MenuRow row;
    // Item text with its & mnemonic; the key shown at the right follows a tab.
    const char* text;
    Command command;  // items only
};

// The main menu. Items belong to the popup row above them.
extern const MenuEntry kMainMenu[];
extern const std::size_t kMainMenuSize;

}  // namespace tallix
