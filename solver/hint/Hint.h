// The hint for a puzzle being answered: a wrong entry first, else the next cell the analyser's
// rules can fill (NextDeduction.h). The hint never changes the puzzle.
#pragma once

#include <atomic>

#include "model/board/Puzzle.h"
#include "solver/hint/EntryCheck.h"
#include "solver/hint/NextDeduction.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix {

enum class HintOutcome {
    kNextCell,    // place and deduction: the cell to fill and why
    kWrongEntry,  // place: the first entry in board order that differs from the solution
    kAllFilled,   // every cell holds its digit
    kBeyondRules,
    kNotAPuzzle,  // place: the first fault of the board
    kNoSolution,
    kNotUnique,  // place: the first cell where two solutions differ
    kCancelled,
};

struct Hint {
    HintOutcome outcome = HintOutcome::kBeyondRules;
    BoardPlace place;
    Deduction deduction;
};

// `count` is a count of the puzzle's solutions with a limit of at least two, under the same
// variant.
Hint FindHint(const Puzzle& puzzle, bool nonConsecutive, const SolutionCount& count,
              const std::atomic<bool>* cancel = nullptr);

}  // namespace tallix
