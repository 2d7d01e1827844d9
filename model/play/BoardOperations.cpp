/*
 * Both operations sweep the whole grid array, including cells past the board's size. ClearBoard
 * also resets the history arrays and mode fields, while ResetToStart only empties cell bytes and
 * the status.
 */
#include "model/play/BoardOperations.h"

#include <cstring>

#include "model/board/Puzzle.h"
#include "model/board/StatusText.h"

namespace tallix {

void ClearBoard(Puzzle& puzzle) {
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            Cell& cell = puzzle.grid[x][y];
            cell = Cell{};
            // With width 10, columns 1 to 9 turn white; column 0 and columns 10 and up turn black.
            const bool inside = x >= 1 && x < puzzle.width && y >= 1 && y < puzzle.height;
            cell.setContent(inside ? kEmptyWhite : kBlack);
        }
    }
    std::memset(puzzle.comboMask, 0, sizeof puzzle.comboMask);
    std::memset(puzzle.historyValue, 0, sizeof puzzle.historyValue);
    std::memset(puzzle.historyColumn, 0, sizeof puzzle.historyColumn);
    std::memset(puzzle.historyRow, 0, sizeof puzzle.historyRow);
    puzzle.status = Status::None;
    puzzle.mode = Mode::Creation;
    puzzle.paintStage = 1;
    puzzle.selectedNumber = 3;
}

void ResetToStart(Puzzle& puzzle) {
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            Cell& cell = puzzle.grid[x][y];
            // A black cell keeps bytes 0 to 2 and a white cell none of bytes 0 to 9.
            const int first = cell.isBlack() ? 3 : 0;  // black cells keep their clues
            for (int b = first; b <= 9; ++b) {
                cell.bytes[b] = 0;
            }
        }
    }
    puzzle.status = Status::None;
}

}  // namespace tallix
