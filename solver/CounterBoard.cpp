/*
 * Flattens the grid into a compact board: white cells numbered in order, each run as a sum plus a
 * contiguous slice of cell indices, each cell's across and down run, and its white orthogonal
 * neighbours.
 */
#include "solver/CounterBoard.h"

#include <initializer_list>

#include "model/RunWalk.h"

namespace tallix {

void BuildCounterBoard(const PuzzleState& state, CounterBoard& board) {
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    // Off-board places count as not white, so an edge ends a run and drops a neighbour.
    auto white = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < columns && y < rows && !state.cell(x, y).isBlack();
    };
    std::int16_t index[kGridColumns][kGridRows];
    board.cellCount = 0;
    // Cells are numbered x-major: (0, 1) gets its index before (1, 0); black and off-board places
    // keep -1.
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            index[x][y] = -1;
            if (white(x, y)) {
                const int i = board.cellCount++;
                index[x][y] = static_cast<std::int16_t>(i);
                board.column[i] = static_cast<std::uint8_t>(x);
                board.row[i] = static_cast<std::uint8_t>(y);
            }
        }
    }
    board.runCount = 0;
    int used = 0;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (white(x, y)) {
                continue;
            }
            // A non-white place starts an across run when the place to its right is white, a down
            // run when the one below is; its clue for that direction becomes the run's sum.
            for (int direction : {kAcross, kDown}) {
                const int dx = direction == kAcross ? 1 : 0;
                const int dy = 1 - dx;
                if (!white(x + dx, y + dy)) {
                    continue;
                }
                CounterBoard::Run& run = board.runs[board.runCount];
                run.sum = static_cast<std::uint8_t>(state.cell(x, y).clue(direction));
                run.firstCell = static_cast<std::uint16_t>(used);
                run.length = 0;
                for (int cx = x + dx, cy = y + dy; white(cx, cy); cx += dx, cy += dy) {
                    const int i = index[cx][cy];
                    board.runCells[used++] = static_cast<std::uint16_t>(i);
                    // Slot 0 holds the across run, slot 1 the down run.
                    board.runOf[i][direction == kAcross ? 0 : 1] =
                        static_cast<std::uint16_t>(board.runCount);
                    ++run.length;
                }
                ++board.runCount;
            }
        }
    }
    // Neighbours are checked up, left, down, right, so each list holds at most four.
    const int dx[4] = {0, -1, 0, 1};
    const int dy[4] = {-1, 0, 1, 0};
    for (int i = 0; i < board.cellCount; ++i) {
        board.neighbourCount[i] = 0;
        for (int k = 0; k < 4; ++k) {
            const int nx = board.column[i] + dx[k];
            const int ny = board.row[i] + dy[k];
            if (white(nx, ny)) {
                board.neighbours[i][board.neighbourCount[i]++] = index[nx][ny];
            }
        }
    }
}

}  // namespace tallix
