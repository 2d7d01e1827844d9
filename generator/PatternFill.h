// Clues for an author's own pattern: the black cells stay where the author put them, the clues
// already there stay as givens, and the generator fills the rest (UniquePuzzle.h with a
// pattern). What makes a pattern one no clues can turn into a puzzle is found first, with its
// place, so that nothing is tried in vain.
#pragma once

#include <string>

#include "generator/GridPlan.h"
#include "model/board/Puzzle.h"

namespace tallix {

enum class PatternFault {
    kNone,
    kNoWhiteCell,     // nothing to fill
    kWhiteBorder,     // a white cell in the clue border
    kLoneCell,        // a white cell alone in its run (x, y the cell)
    kLongRun,         // a run over nine cells (x, y its first cell; length)
    kClueWithoutRun,  // a given clue with no white cell after it (x, y the clue cell)
    kClueImpossible,  // a given clue no set of different digits of its run's length makes
    kNoUniqueFill,    // every try left cells open (x, y the first of them)
};

struct PatternProblem {
    PatternFault fault = PatternFault::kNone;
    int x = 0;
    int y = 0;
    bool across = true;
    int length = 0;  // the run's length
    int clue = 0;
    int tries = 0;  // kNoUniqueFill
    bool ok() const { return fault == PatternFault::kNone; }
};

// The first fault of the pattern in board order (rows from the top, columns from the left).
PatternProblem FindPatternProblem(const Puzzle& pattern);

// In the command line's English: "column 3, row 5: a white cell alone in its across run".
std::string PatternProblemText(const PatternProblem& problem);

// The plan of a pattern without faults: its black cells fixed, its clues given, no digits.
GridPlan PlanFromPattern(const Puzzle& pattern);

}  // namespace tallix
