// Walking the runs of a board over the cell bytes: along the cells of a run from its clue cell,
// and from a white cell back to the clue cell of its run. Pure helpers shared by every rule that
// follows a run, so that each walk stops at the same cells.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

// The part of the grid that a walk may visit: width and height clamped to the grid, so that a
// size beyond it can never lead a walk out of the arrays.
inline int BoardColumns(const Puzzle& state) {
    return state.width < 0 ? 0 : (state.width > kGridColumns ? kGridColumns : state.width);
}
inline int BoardRows(const Puzzle& state) {
    return state.height < 0 ? 0 : (state.height > kGridRows ? kGridRows : state.height);
}

// Calls visit(cell, x, y) for every cell of the run of the clue cell at (column, row) in the
// direction (Direction::Across: the cells to the right, Direction::Down: the cells below): from the
// cell after the clue cell up to the first black cell or the board's last column or row, whichever
// comes first. State is Puzzle or const Puzzle.
template <typename State, typename Visit>
void WalkRun(State& state, int column, int row, Direction direction, Visit&& visit) {
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = 1 - dx;
    for (int x = column + dx, y = row + dy; x >= 0 && y >= 0 && x < columns && y < rows;
         x += dx, y += dy) {
        auto& cell = state.grid[x][y];
        if (cell.isBlack()) {
            break;
        }
        visit(cell, x, y);
    }
}

// Walks from the cell at (column, row) back towards the clue cell of its run (left for
// Direction::Across, up for Direction::Down), calling visit(cell, x, y) for every white cell on the
// way. True, with the clue cell's place, at the first black cell; false when the walk leaves the
// grid first.
template <typename State, typename Visit>
bool WalkToRunClue(State& state, int column, int row, Direction direction, int& clueColumn,
                   int& clueRow, Visit&& visit) {
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = 1 - dx;
    for (int x = column - dx, y = row - dy; x >= 0 && y >= 0 && x < kGridColumns && y < kGridRows;
         x -= dx, y -= dy) {
        auto& cell = state.grid[x][y];
        if (cell.isBlack()) {
            clueColumn = x;
            clueRow = y;
            return true;
        }
        visit(cell, x, y);
    }
    return false;
}

}  // namespace tallix
