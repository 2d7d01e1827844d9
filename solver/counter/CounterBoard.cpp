#include "solver/counter/CounterBoard.h"

#include "solver/counter/BoardScan.h"

namespace tallix {

WellFormedness BuildCounterBoard(const Puzzle& puzzle, bool nonConsecutive, CounterBoard& board) {
    // What the reading in board order (columns from the left, rows from the top) keeps for the
    // next white cell of each row and of the current column: the run it joins and its slot in
    // runCells; and the last white cell of each row, its left neighbour when adjacent.
    std::uint16_t acrossRun[kGridRows];
    std::uint16_t acrossSlot[kGridRows];
    std::int16_t lastInRow[kGridRows];
    for (std::int16_t& cell : lastInRow) {
        cell = -1;
    }
    std::uint16_t downRun = 0;
    std::uint16_t downSlot = 0;
    int slotsUsed = 0;
    board.cellCount = 0;
    board.runCount = 0;
    board.acrossTotal = 0;
    board.downTotal = 0;
    auto link = [&board](int from, int to) {
        board.neighbours[from][board.neighbourCount[from]++] = static_cast<std::int16_t>(to);
    };
    auto white = [&](int x, int y) {
        const int i = board.cellCount++;
        board.column[i] = static_cast<std::uint8_t>(x);
        board.row[i] = static_cast<std::uint8_t>(y);
        board.runOf[i][0] = acrossRun[y];
        board.runOf[i][1] = downRun;
        board.runCells[acrossSlot[y]++] = static_cast<std::uint16_t>(i);
        board.runCells[downSlot++] = static_cast<std::uint16_t>(i);
        board.neighbourCount[i] = 0;
        if (!nonConsecutive) {
            return;
        }
        // Neighbours in the order up, left, down, right: the cells below and to the right come
        // later in board order and link themselves to this one.
        const bool up = i > 0 && board.column[i - 1] == x && board.row[i - 1] == y - 1;
        const int left = lastInRow[y];
        const bool hasLeft = left >= 0 && board.column[left] == x - 1;
        if (up) {
            link(i, i - 1);
        }
        if (hasLeft) {
            link(i, left);
        }
        if (up) {
            link(i - 1, i);
        }
        if (hasLeft) {
            link(left, i);
        }
        lastInRow[y] = static_cast<std::int16_t>(i);
    };
    auto run = [&](int, int y, Direction direction, int clue, int length) {
        const auto r = static_cast<std::uint16_t>(board.runCount++);
        const auto slot = static_cast<std::uint16_t>(slotsUsed);
        board.runs[r] = CounterBoard::Run{static_cast<std::uint8_t>(length),
                                          static_cast<std::uint8_t>(clue), slot};
        if (direction == Direction::Across) {
            acrossRun[y] = r;
            acrossSlot[y] = slot;
            board.acrossTotal += clue;
        } else {
            downRun = r;
            downSlot = slot;
            board.downTotal += clue;
        }
        slotsUsed += length;
    };
    return ScanBoard(puzzle, white, run);
}

}  // namespace tallix
