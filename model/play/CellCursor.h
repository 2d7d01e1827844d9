// The keyboard's cell cursor: one cell of the board (the clue border and black cells included)
// and the clue side that typed clues go to, with where each cursor key takes it.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

// The side of a black cell that a typed clue goes to: the across clue (upper right) or the down
// clue (lower left).
enum class ClueSide { Across, Down };

struct CellCursor {
    int x = 1;
    int y = 1;
    // Down first: a cell's clues are written down\across, so typing "16/23" gives down 16 and
    // across 23.
    ClueSide side = ClueSide::Down;
};

enum class CursorDirection { Left, Right, Up, Down };

// The cursor kept on the board: a smaller board (a new size, another puzzle) pulls it in.
CellCursor OnBoard(const Puzzle& puzzle, CellCursor cursor);

// One cell on; at the board's edge the cursor stays.
CellCursor Stepped(const Puzzle& puzzle, CellCursor cursor, CursorDirection direction);

// Ctrl+arrow. Inside a run of white cells: to the run's far end. Otherwise (on a black cell, or
// at a run's end): over the black cells to the near end of the next run, or to the board's edge.
CellCursor Jumped(const Puzzle& puzzle, CellCursor cursor, CursorDirection direction);

// Home and End: to the first or last white cell of the across run, or, on a black cell or
// already there, to the first or last cell of the row.
CellCursor ToRowStart(const Puzzle& puzzle, CellCursor cursor);
CellCursor ToRowEnd(const Puzzle& puzzle, CellCursor cursor);

// Ctrl+Home and Ctrl+End: the board's top-left and bottom-right cells.
CellCursor ToBoardStart(const Puzzle& puzzle, CellCursor cursor);
CellCursor ToBoardEnd(const Puzzle& puzzle, CellCursor cursor);

// The other clue side.
ClueSide OtherSide(ClueSide side);

}  // namespace tallix
