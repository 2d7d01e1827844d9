/*
 * Works out where each cursor key takes the keyboard cursor and returns the new cursor without
 * changing the puzzle; the clue side passes through untouched. Most moves first pull the cursor
 * onto the board with OnBoard, so a cursor left from a larger board never reads a cell outside
 * this one. Each direction becomes a one-cell Step: Stepped takes one step, Jumped repeats steps
 * by the rules of white runs, and the row moves either hand over to Jumped or go to the row's
 * edge.
 */
#include "model/play/CellCursor.h"

#include <algorithm>

#include "model/board/RunWalk.h"

namespace tallix {
namespace {

// The last column and row the cursor may take; a board too small to hold a cell still keeps
// the cursor on cell (0, 0), the corner every board has.
int LastColumn(const Puzzle& puzzle) {
    return std::max(BoardColumns(puzzle), 1) - 1;
}
int LastRow(const Puzzle& puzzle) {
    return std::max(BoardRows(puzzle), 1) - 1;
}

struct Step {
    int dx = 0;
    int dy = 0;
};

// The Down case breaks out to the final return, which also gives any value outside the four cases
// a downward step.
Step StepOf(CursorDirection direction) {
    switch (direction) {
        case CursorDirection::Left:
            return {-1, 0};
        case CursorDirection::Right:
            return {1, 0};
        case CursorDirection::Up:
            return {0, -1};
        case CursorDirection::Down:
            break;
    }
    return {0, 1};
}

// Uses the cursor's limits rather than the grid's, so border and black cells are places the cursor
// may go.
bool OnCursorBoard(const Puzzle& puzzle, int x, int y) {
    return x >= 0 && y >= 0 && x <= LastColumn(puzzle) && y <= LastRow(puzzle);
}

bool IsWhite(const Puzzle& puzzle, int x, int y) {
    return !puzzle.cell(x, y).isBlack();
}

}  // namespace

CellCursor OnBoard(const Puzzle& puzzle, CellCursor cursor) {
    cursor.x = std::clamp(cursor.x, 0, LastColumn(puzzle));
    cursor.y = std::clamp(cursor.y, 0, LastRow(puzzle));
    return cursor;
}

// On a board of 5 columns with x = 4, Right tests x = 5, which is beyond LastColumn 4, so x stays
// 4.
CellCursor Stepped(const Puzzle& puzzle, CellCursor cursor, CursorDirection direction) {
    cursor = OnBoard(puzzle, cursor);
    const Step step = StepOf(direction);
    if (OnCursorBoard(puzzle, cursor.x + step.dx, cursor.y + step.dy)) {
        cursor.x += step.dx;
        cursor.y += step.dy;
    }
    return cursor;
}

CellCursor Jumped(const Puzzle& puzzle, CellCursor cursor, CursorDirection direction) {
    cursor = OnBoard(puzzle, cursor);
    const Step step = StepOf(direction);
    const auto nextIsOnBoard = [&]() {
        return OnCursorBoard(puzzle, cursor.x + step.dx, cursor.y + step.dy);
    };
    const auto nextIsWhite = [&]() {
        return nextIsOnBoard() && IsWhite(puzzle, cursor.x + step.dx, cursor.y + step.dy);
    };
    // In row W W B W, from x = 0 going Right, both cells are white, so the loop stops on the run's
    // last white cell, x = 1.
    if (IsWhite(puzzle, cursor.x, cursor.y) && nextIsWhite()) {
        while (nextIsWhite()) {
            cursor.x += step.dx;
            cursor.y += step.dy;
        }
        return cursor;
    }
    // From x = 1 in the same row, the next cell is black: it steps to 2, goes on to the white 3
    // and stops there, or stops at the edge if no white cell follows.
    while (nextIsOnBoard()) {
        cursor.x += step.dx;
        cursor.y += step.dy;
        if (IsWhite(puzzle, cursor.x, cursor.y)) {
            break;
        }
    }
    return cursor;
}

CellCursor ToRowStart(const Puzzle& puzzle, CellCursor cursor) {
    cursor = OnBoard(puzzle, cursor);
    // The x > 0 test keeps the neighbour read inside the board; at a run's start or on a black
    // cell the cursor goes to column 0.
    if (IsWhite(puzzle, cursor.x, cursor.y) && cursor.x > 0 &&
        IsWhite(puzzle, cursor.x - 1, cursor.y)) {
        return Jumped(puzzle, cursor, CursorDirection::Left);
    }
    cursor.x = 0;
    return cursor;
}

CellCursor ToRowEnd(const Puzzle& puzzle, CellCursor cursor) {
    cursor = OnBoard(puzzle, cursor);
    if (IsWhite(puzzle, cursor.x, cursor.y) && cursor.x < LastColumn(puzzle) &&
        IsWhite(puzzle, cursor.x + 1, cursor.y)) {
        return Jumped(puzzle, cursor, CursorDirection::Right);
    }
    cursor.x = LastColumn(puzzle);
    return cursor;
}

// The puzzle is not needed, since every board keeps cell (0, 0).
CellCursor ToBoardStart(const Puzzle&, CellCursor cursor) {
    cursor.x = 0;
    cursor.y = 0;
    return cursor;
}

CellCursor ToBoardEnd(const Puzzle& puzzle, CellCursor cursor) {
    cursor.x = LastColumn(puzzle);
    cursor.y = LastRow(puzzle);
    return cursor;
}

ClueSide OtherSide(ClueSide side) {
    return side == ClueSide::Across ? ClueSide::Down : ClueSide::Across;
}

}  // namespace tallix
