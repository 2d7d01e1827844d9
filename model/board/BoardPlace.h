// A place on the board: a white cell, or the across or the down clue of a black cell. The
// analyser's error place, the well-formedness fault, the hint and the entry check all name
// places this way, and the view's circles sit on them.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

struct BoardPlace {
    int column = 0;
    int row = 0;
    int kind = kOnCell;  // kOnCell, kOnAcrossClue or kOnDownClue

    bool operator==(const BoardPlace& other) const {
        return column == other.column && row == other.row && kind == other.kind;
    }
    bool operator!=(const BoardPlace& other) const { return !(*this == other); }
};

// The white cell at (column, row).
inline BoardPlace CellPlace(int column, int row) {
    return {column, row, kOnCell};
}

}  // namespace tallix
