// Command routing. Each class that takes commands has a command map: a table of command numbers
// and handlers. The frame offers a command to the view, the document, itself and the application
// in that order; the first map that lists the number handles it.
#pragma once

#include <cstddef>

namespace tallix {

// What a command-state update may change on a menu item. Every item is always enabled; only
// the check mark is ever set.
struct CommandState {
    int id = 0;
    bool checked = false;
};

class CommandTarget {
  public:
    virtual ~CommandTarget() = default;
    // Runs the handler for id and returns true, or returns false when the map has no entry.
    virtual bool OnCommand(int id) = 0;
    // Fills in the state of id's menu item and returns true, or false when nothing updates it.
    virtual bool OnUpdateCommand(CommandState&) { return false; }
};

// A command map entry: the command number and the member that handles it.
template <typename Owner>
struct CommandEntry {
    int id;
    void (Owner::*handler)();
};

// Looks id up in a command map and runs its handler on owner.
template <typename Owner, std::size_t N>
bool DispatchCommand(Owner& owner, const CommandEntry<Owner> (&map)[N], int id) {
    for (const CommandEntry<Owner>& entry : map) {
        if (entry.id == id) {
            (owner.*entry.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace tallix
