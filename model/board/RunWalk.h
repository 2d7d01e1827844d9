// Walking the runs of a board over the cell bytes: along the cells of a run from its clue cell,
// and from a white cell back to the clue cell of its run. Pure helpers shared by every rule that
// follows a run, so that each walk stops at the same cells.
#pragma once

#include "model/board/Puzzle.h"

namespace tallix {

// The two directions of the runs, in the order every scan takes them: across before down.
constexpr Direction kRunDirections[] = {Direction::Across, Direction::Down};

// The step from one cell of a run to the next.
struct RunStep {
    int dx;
    int dy;
};
constexpr RunStep StepAlong(Direction direction) {
    return direction == Direction::Across ? RunStep{1, 0} : RunStep{0, 1};
}
// 0 across, 1 down: the index of a per-direction slot.
constexpr int DirectionSlot(Direction direction) {
    return direction == Direction::Across ? 0 : 1;
}

// The part of the grid that a walk may visit: width and height clamped to the grid, so that a
// size beyond it can never lead a walk out of the arrays.
inline int BoardColumns(const Puzzle& puzzle) {
    return puzzle.width < 0 ? 0 : (puzzle.width > kGridColumns ? kGridColumns : puzzle.width);
}
inline int BoardRows(const Puzzle& puzzle) {
    return puzzle.height < 0 ? 0 : (puzzle.height > kGridRows ? kGridRows : puzzle.height);
}

// Calls visit(cell, x, y) for every cell of the run of the clue cell at (column, row) in the
// direction (Direction::Across: the cells to the right, Direction::Down: the cells below): from the
// cell after the clue cell up to the first black cell or the board's last column or row, whichever
// comes first. AnyPuzzle is Puzzle or const Puzzle.
template <typename AnyPuzzle, typename Visit>
void WalkRun(AnyPuzzle& puzzle, int column, int row, Direction direction, Visit&& visit) {
    const int columns = BoardColumns(puzzle);
    const int rows = BoardRows(puzzle);
    const auto [dx, dy] = StepAlong(direction);
    for (int x = column + dx, y = row + dy; x >= 0 && y >= 0 && x < columns && y < rows;
         x += dx, y += dy) {
        auto& cell = puzzle.grid[x][y];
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
template <typename AnyPuzzle, typename Visit>
bool WalkToRunClue(AnyPuzzle& puzzle, int column, int row, Direction direction, int& clueColumn,
                   int& clueRow, Visit&& visit) {
    const auto [dx, dy] = StepAlong(direction);
    for (int x = column - dx, y = row - dy; x >= 0 && y >= 0 && x < kGridColumns && y < kGridRows;
         x -= dx, y -= dy) {
        auto& cell = puzzle.grid[x][y];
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
