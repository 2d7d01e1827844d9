#include "model/play/CellCursor.h"

#include <algorithm>

#include "model/board/RunWalk.h"

namespace tallix {
namespace {

// The last column and row the cursor may take; a board too small to hold a cell still keeps
// the cursor on cell (0, 0), the corner every board has.
int LastColumn(const Puzzle& state) {
    return std::max(BoardColumns(state), 1) - 1;
}
int LastRow(const Puzzle& state) {
    return std::max(BoardRows(state), 1) - 1;
}

struct Step {
    int dx = 0;
    int dy = 0;
};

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

bool OnCursorBoard(const Puzzle& state, int x, int y) {
    return x >= 0 && y >= 0 && x <= LastColumn(state) && y <= LastRow(state);
}

bool IsWhite(const Puzzle& state, int x, int y) {
    return !state.cell(x, y).isBlack();
}

}  // namespace

CellCursor OnBoard(const Puzzle& state, CellCursor cursor) {
    cursor.x = std::clamp(cursor.x, 0, LastColumn(state));
    cursor.y = std::clamp(cursor.y, 0, LastRow(state));
    return cursor;
}

CellCursor Stepped(const Puzzle& state, CellCursor cursor, CursorDirection direction) {
    cursor = OnBoard(state, cursor);
    const Step step = StepOf(direction);
    if (OnCursorBoard(state, cursor.x + step.dx, cursor.y + step.dy)) {
        cursor.x += step.dx;
        cursor.y += step.dy;
    }
    return cursor;
}

CellCursor Jumped(const Puzzle& state, CellCursor cursor, CursorDirection direction) {
    cursor = OnBoard(state, cursor);
    const Step step = StepOf(direction);
    const auto nextIsOnBoard = [&]() {
        return OnCursorBoard(state, cursor.x + step.dx, cursor.y + step.dy);
    };
    const auto nextIsWhite = [&]() {
        return nextIsOnBoard() && IsWhite(state, cursor.x + step.dx, cursor.y + step.dy);
    };
    if (IsWhite(state, cursor.x, cursor.y) && nextIsWhite()) {
        while (nextIsWhite()) {
            cursor.x += step.dx;
            cursor.y += step.dy;
        }
        return cursor;
    }
    while (nextIsOnBoard()) {
        cursor.x += step.dx;
        cursor.y += step.dy;
        if (IsWhite(state, cursor.x, cursor.y)) {
            break;
        }
    }
    return cursor;
}

CellCursor ToRowStart(const Puzzle& state, CellCursor cursor) {
    cursor = OnBoard(state, cursor);
    if (IsWhite(state, cursor.x, cursor.y) && cursor.x > 0 &&
        IsWhite(state, cursor.x - 1, cursor.y)) {
        return Jumped(state, cursor, CursorDirection::Left);
    }
    cursor.x = 0;
    return cursor;
}

CellCursor ToRowEnd(const Puzzle& state, CellCursor cursor) {
    cursor = OnBoard(state, cursor);
    if (IsWhite(state, cursor.x, cursor.y) && cursor.x < LastColumn(state) &&
        IsWhite(state, cursor.x + 1, cursor.y)) {
        return Jumped(state, cursor, CursorDirection::Right);
    }
    cursor.x = LastColumn(state);
    return cursor;
}

CellCursor ToBoardStart(const Puzzle&, CellCursor cursor) {
    cursor.x = 0;
    cursor.y = 0;
    return cursor;
}

CellCursor ToBoardEnd(const Puzzle& state, CellCursor cursor) {
    cursor.x = LastColumn(state);
    cursor.y = LastRow(state);
    return cursor;
}

ClueSide OtherSide(ClueSide side) {
    return side == ClueSide::Across ? ClueSide::Down : ClueSide::Across;
}

}  // namespace tallix
