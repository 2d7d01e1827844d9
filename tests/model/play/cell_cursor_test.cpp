// Where the cursor keys take the cell cursor: one cell, the ends of the runs, the row and the
// board, never off the board.
#include <gtest/gtest.h>

#include "model/play/CellCursor.h"
#include "support/BoardText.h"

namespace tallix::test {
namespace {

// Seven columns, four rows: across runs (1..3, 1), (6, 1), (1, 2), (3..6, 2), (3..4, 3).
const std::vector<std::string> kRuns = {
    "# # # # # # #",
    "# . . . # # .",
    "# . # . . . .",
    "# # # . . # #",
};

enum class Move { Step, Jump, RowStart, RowEnd, BoardStart, BoardEnd };

CellCursor Apply(const Puzzle& puzzle, Move move, CellCursor from, CursorDirection direction) {
    switch (move) {
        case Move::Step:
            return Stepped(puzzle, from, direction);
        case Move::Jump:
            return Jumped(puzzle, from, direction);
        case Move::RowStart:
            return ToRowStart(puzzle, from);
        case Move::RowEnd:
            return ToRowEnd(puzzle, from);
        case Move::BoardStart:
            return ToBoardStart(puzzle, from);
        case Move::BoardEnd:
            break;
    }
    return ToBoardEnd(puzzle, from);
}

TEST(CellCursor, MovesOverTheWholeBoardAndStopsAtItsEdges) {
    Puzzle puzzle;
    DrawBoard(puzzle, kRuns);
    using D = CursorDirection;
    const struct {
        Move move;
        int x, y;
        D direction;
        int toX, toY;
    } cases[] = {
        // One cell, onto black cells and the clue border too; the edges hold it.
        {Move::Step, 2, 1, D::Right, 3, 1},
        {Move::Step, 3, 1, D::Right, 4, 1},
        {Move::Step, 1, 1, D::Up, 1, 0},
        {Move::Step, 0, 0, D::Left, 0, 0},
        {Move::Step, 0, 0, D::Up, 0, 0},
        {Move::Step, 6, 3, D::Right, 6, 3},
        {Move::Step, 6, 3, D::Down, 6, 3},
        // Inside a run to its far end; from its end (or a black cell) to the next run's near
        // end, or to the board's edge when no run follows.
        {Move::Jump, 1, 1, D::Right, 3, 1},
        {Move::Jump, 3, 1, D::Right, 6, 1},
        {Move::Jump, 6, 1, D::Right, 6, 1},
        {Move::Jump, 0, 1, D::Right, 1, 1},
        {Move::Jump, 1, 2, D::Right, 3, 2},
        {Move::Jump, 3, 2, D::Right, 6, 2},
        {Move::Jump, 6, 2, D::Left, 3, 2},
        {Move::Jump, 3, 2, D::Left, 1, 2},
        {Move::Jump, 1, 2, D::Left, 0, 2},
        {Move::Jump, 3, 0, D::Down, 3, 1},
        {Move::Jump, 3, 1, D::Down, 3, 3},
        {Move::Jump, 3, 3, D::Down, 3, 3},
        {Move::Jump, 3, 3, D::Up, 3, 1},
        {Move::Jump, 3, 1, D::Up, 3, 0},
        {Move::Jump, 5, 3, D::Left, 4, 3},
        // Home and End: the run's ends, else the row's.
        {Move::RowStart, 5, 2, D::Left, 3, 2},
        {Move::RowStart, 3, 2, D::Left, 0, 2},
        {Move::RowStart, 4, 1, D::Left, 0, 1},
        {Move::RowEnd, 1, 1, D::Left, 3, 1},
        {Move::RowEnd, 3, 1, D::Left, 6, 1},
        {Move::RowEnd, 3, 2, D::Left, 6, 2},
        {Move::RowEnd, 6, 2, D::Left, 6, 2},
        {Move::BoardStart, 4, 2, D::Left, 0, 0},
        {Move::BoardEnd, 4, 2, D::Left, 6, 3},
    };
    for (const auto& c : cases) {
        CellCursor from;
        from.x = c.x;
        from.y = c.y;
        from.side = ClueSide::Across;
        const CellCursor to = Apply(puzzle, c.move, from, c.direction);
        EXPECT_EQ(to.x, c.toX) << static_cast<int>(c.move) << " from " << c.x << "," << c.y;
        EXPECT_EQ(to.y, c.toY) << static_cast<int>(c.move) << " from " << c.x << "," << c.y;
        EXPECT_EQ(to.side, ClueSide::Across);  // moving keeps the side
    }
}

TEST(CellCursor, IsPulledOntoASmallerBoard) {
    Puzzle puzzle;
    DrawBoard(puzzle, kRuns);
    CellCursor cursor;
    cursor.x = 24;
    cursor.y = 34;  // the corner of the largest board
    EXPECT_EQ(OnBoard(puzzle, cursor).x, 6);
    EXPECT_EQ(OnBoard(puzzle, cursor).y, 3);
    cursor.x = -2;
    cursor.y = 2;
    EXPECT_EQ(OnBoard(puzzle, cursor).x, 0);
    EXPECT_EQ(OnBoard(puzzle, cursor).y, 2);
    // Every move starts from the pulled-in cell.
    cursor.x = 24;
    cursor.y = 34;
    const CellCursor stepped = Stepped(puzzle, cursor, CursorDirection::Left);
    EXPECT_EQ(stepped.x, 5);
    EXPECT_EQ(stepped.y, 3);

    // A size no board has (a state built in code) still keeps the cursor inside the arrays.
    for (const int size : {0, -5, 100}) {
        puzzle.width = static_cast<std::int8_t>(size);
        puzzle.height = static_cast<std::int8_t>(size);
        const CellCursor end = ToBoardEnd(puzzle, cursor);
        EXPECT_GE(end.x, 0);
        EXPECT_LT(end.x, kGridColumns);
        EXPECT_GE(end.y, 0);
        EXPECT_LT(end.y, kGridRows);
        const CellCursor jumped = Jumped(puzzle, end, CursorDirection::Up);
        EXPECT_GE(jumped.y, 0);
    }
}

TEST(CellCursor, OtherSideTurnsBetweenTheTwoClues) {
    EXPECT_EQ(OtherSide(ClueSide::Across), ClueSide::Down);
    EXPECT_EQ(OtherSide(ClueSide::Down), ClueSide::Across);
    EXPECT_EQ(CellCursor{}.side, ClueSide::Down);
}

}  // namespace
}  // namespace tallix::test
