// The compact board the solution counter searches: white cells in board order, runs with their
// cells and clue, and each cell's white neighbours. Sizes are fixed by the largest grid so that
// a count never allocates beyond this one record; BuildCounterBoard writes every entry it
// uses, so the arrays need no clearing.
#pragma once

#include <cstdint>

#include "model/board/Puzzle.h"
#include "solver/counter/PuzzleWellFormed.h"

namespace tallix {

struct CounterBoard {
    static constexpr int kMaxCells = kGridColumns * kGridRows;
    static constexpr int kMaxRuns = 2 * kMaxCells;

    struct Run {
        std::uint8_t length;
        std::uint8_t sum;
        std::uint16_t firstCell;  // index into runCells
    };

    int cellCount = 0;
    int runCount = 0;
    // The across clues added up, and the down clues: every white cell counts once in each, so
    // a board whose totals differ has no solution.
    int acrossTotal = 0;
    int downTotal = 0;
    std::uint8_t column[kMaxCells];
    std::uint8_t row[kMaxCells];
    std::uint16_t runOf[kMaxCells][2];  // across run, down run
    // Up, left, down, right, those that are white; only on a board with the non-consecutive
    // rule on, the one rule that reads them (neighbourCount is 0 otherwise).
    std::int16_t neighbours[kMaxCells][4];
    std::uint8_t neighbourCount[kMaxCells];
    Run runs[kMaxRuns];
    std::uint16_t runCells[kMaxRuns];  // each white cell appears in two runs
};

// Fills `board` from the clues of a state in one reading of the board, which also checks that
// the board is a puzzle (as CheckWellFormed does). On a fault the board is left incomplete.
WellFormedness BuildCounterBoard(const Puzzle& puzzle, bool nonConsecutive, CounterBoard& board);

}  // namespace tallix
