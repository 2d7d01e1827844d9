// The undo record of the pencil marks, in memory only (the .sum file keeps the digits' history
// exactly in its form). Undo and redo walk one sequence of steps: a mark step (a toggle, a
// cleared cell, a fill of every cell) or an entry step, which stands for one slot of the
// puzzle's answer history together with the marks that the entry took away. Entries older than
// the journal (read from a file, or pushed out of it) are undone after it, with the digits'
// semantics alone.
#pragma once

#include <cstdint>
#include <vector>

namespace tallix {

// One cell's marks on the other side of a step: before it while the step is done, after it
// while the step is undone. Undo and redo swap them with the cell's.
struct PencilChange {
    std::int8_t column = 0;
    std::int8_t row = 0;
    std::uint16_t marks = 0;
};

struct PencilStep {
    bool entry = false;  // stands for the answer history's slot of a digit entered or erased
    std::vector<PencilChange> changes;  // one per cell, at most
};

struct PencilJournal {
    static constexpr int kCapacity = 300;  // as many steps as the answer history has slots
    std::vector<PencilStep> steps;         // oldest first
    int done = 0;                          // steps[0, done) can be undone, the rest redone
    // The flags each cell had before its marks first changed since the journal began (column
    // major, kNotChanged for a cell no mark action touched), beyond the journal's capacity: what
    // the board held of its own (a loaded file's flags), which the way to creation mode puts back.
    static constexpr std::int16_t kNotChanged = -1;
    std::vector<std::int16_t> flagsBefore;
};

}  // namespace tallix
