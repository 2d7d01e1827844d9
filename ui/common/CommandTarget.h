// Command routing. Each class that takes commands has a command table: commands and the members
// that handle them. The main window offers a command to its targets in order (the view, the
// application, the board, file, exchange and tool commands); the first table that lists it
// handles it.
#pragma once

#include <cstddef>

#include "ui/common/Command.h"

namespace tallix {

// What a command-state update may change on a menu item. Every item is always enabled; only
// the check mark is ever set.
struct CommandState {
    Command command;
    bool checked = false;
};

class CommandTarget {
  public:
    virtual ~CommandTarget() = default;
    // Runs the handler for command and returns true, or returns false when the table has none.
    virtual bool HandleCommand(Command command) = 0;
    // Fills in the state of the command's menu item and returns true, or false when nothing
    // updates it.
    virtual bool UpdateCommandState(CommandState&) { return false; }
};

// A command table entry: the command and the member that handles it.
template <typename Owner>
struct CommandEntry {
    Command command;
    void (Owner::*handler)();
};

// Looks command up in a table and runs its handler on owner.
template <typename Owner, std::size_t N>
bool DispatchCommand(Owner& owner, const CommandEntry<Owner> (&table)[N], Command command) {
    for (const CommandEntry<Owner>& entry : table) {
        if (entry.command == command) {
            (owner.*entry.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace tallix
