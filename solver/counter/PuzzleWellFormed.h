// Whether the clues and black cells of a board can be a puzzle at all, before any search.
//
// Every white cell must belong to an across run and a down run that each start after a black
// cell carrying a clue; every clue must have a run of one to nine white cells after it, and a
// sum that some set of that many distinct digits makes. Digits entered in the cells play no
// part. The board is read as the analyser reads it: width and height clamped to the grid, the
// cells beyond them black.
#pragma once

#include "model/board/BoardPlace.h"
#include "model/board/Puzzle.h"
#include "solver/runs/DigitSetTables.h"

namespace tallix {

enum class Malformation {
    None,
    RunWithoutClue,    // white cells after a black cell without that clue, or at the border
    ClueWithoutCells,  // a clue followed directly by a black cell or the edge of the board
    RunTooLong,        // more than nine white cells
    ClueUnreachable,   // no set of distinct digits of the run's length makes the clue
};

struct WellFormedness {
    Malformation problem = Malformation::None;
    BoardPlace place;  // meaningful when problem is not None
    bool ok() const { return problem == Malformation::None; }
};

// The first fault in board order: columns from the left, rows from the top, across before down.
// A missing clue is placed on the black cell whose clue is missing (kind 1 or 2); a white cell in
// column 0 or row 0, whose run has no cell before it to carry a clue, is placed on itself (kind 0).
WellFormedness CheckWellFormed(const Puzzle& puzzle);

// True when some set of `length` distinct digits 1..9 adds up to `sum`.
inline bool ClueIsReachable(int sum, int length) {
    return length >= 1 && digitsets::CombinationCount(length, sum) > 0;
}

}  // namespace tallix
