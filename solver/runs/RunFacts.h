// What a player can read off one run of the board as it stands: its clue and cells, the digits
// already entered in it, and the combinations of distinct digits that can still complete it.
// The hints name runs by these facts.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"

namespace tallix {

// A run, named by its clue cell and direction.
struct RunPlace {
    int column = 0;
    int row = 0;
    Direction direction = Direction::Across;
    bool operator==(const RunPlace& other) const {
        return column == other.column && row == other.row && direction == other.direction;
    }
};

struct RunFacts {
    int clue = 0;
    int length = 0;             // white cells of the run
    int openCells = 0;          // of them still empty
    int openSum = 0;            // the clue less the digits entered
    std::uint16_t entered = 0;  // digits entered in the run (a digit set, DigitSetTables.h)
    int combinations = 0;      // sets of openCells distinct digits, none entered, adding to openSum
    std::uint16_t digits = 0;  // digits that take part in at least one of them
    std::uint16_t onlyCombination = 0;  // the set when combinations is 1
};

RunFacts FactsOfRun(const Puzzle& puzzle, const RunPlace& run);

// The run through the white cell (column, row) in the direction: its clue cell. False when the
// walk leaves the grid before it meets a black cell.
bool RunThrough(const Puzzle& puzzle, int column, int row, Direction direction, RunPlace& run);

// The 1-based position of the white cell (column, row) in its run of that direction.
int PositionInRun(const Puzzle& puzzle, int column, int row, Direction direction);

}  // namespace tallix
