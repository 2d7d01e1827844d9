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
    // A block of white cells walled in by black cells, nine wide (or nine high): its runs of
    // nine all add up to 45, so the block turned upside down (or mirrored) is a second solution
    // whatever the clues (x, y its upper left cell; width, height).
    kMirroredBlock,
    kGivensContradict,  // no digits make the given clues (no place)
    // Every run has its clue and they have two solutions or more (x, y a cell where two differ).
    kGivensAmbiguous,
    // Every run has its clue, with one solution, which misses the stars or score asked (stars,
    // score: what it has; solved false: the analyser does not solve it). No place.
    kGivensFixed,
    kNoUniqueFill,  // every try left cells open (x, y the first of them, when placed)
};

struct PatternProblem {
    PatternFault fault = PatternFault::kNone;
    bool placed = true;  // x, y name the place; false: the fault has no single place
    int x = 0;
    int y = 0;
    bool across = true;
    int length = 0;  // the run's length
    int clue = 0;
    int width = 0;  // kMirroredBlock
    int height = 0;
    int tries = 0;       // kNoUniqueFill
    int stars = 0;       // kGivensFixed
    double score = 0;    // kGivensFixed
    bool solved = true;  // kGivensFixed
    bool ok() const { return fault == PatternFault::kNone; }
};

// The first fault of the pattern in board order (rows from the top, columns from the left),
// from its shape and each given clue on its own.
PatternProblem FindPatternProblem(const Puzzle& pattern);

// True when every run of a pattern without faults has its clue given: a puzzle already.
bool EveryRunGiven(const Puzzle& pattern);

// True when the pattern gives some clue.
bool AnyClueGiven(const Puzzle& pattern);

// In the command line's English: "column 3, row 5: a white cell alone in its across run".
std::string PatternProblemText(const PatternProblem& problem);

// The plan of a pattern without faults: its black cells fixed, its clues given, no digits.
GridPlan PlanFromPattern(const Puzzle& pattern);

}  // namespace tallix
