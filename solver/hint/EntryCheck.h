// Checks the digits entered so far against the puzzle's solution, when it has exactly one.
#pragma once

#include <vector>

#include "model/board/BoardPlace.h"
#include "model/board/Puzzle.h"
#include "solver/counter/PuzzleWellFormed.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix {

enum class EntryVerdict {
    kChecked,     // one solution: the entries were compared with it
    kNotAPuzzle,  // place: the first fault of the board
    kNoSolution,
    kNotUnique,  // place: the first cell where two solutions differ
};

struct EntryCheck {
    EntryVerdict verdict = EntryVerdict::kChecked;
    BoardPlace place;
    int entries = 0;                // white cells holding a digit
    int openCells = 0;              // empty white cells
    std::vector<BoardPlace> wrong;  // entries that differ from the solution, in board order
};

// Compares the entries of `puzzle` with the solution that `count` (a count of that puzzle with a
// limit of at least two) found.
EntryCheck CheckEntries(const Puzzle& puzzle, const SolutionCount& count);

}  // namespace tallix
