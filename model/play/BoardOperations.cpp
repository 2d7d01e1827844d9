#include "model/play/BoardOperations.h"

#include <cstring>

#include "model/board/Puzzle.h"
#include "model/board/StatusText.h"

namespace tallix {

void ClearBoard(Puzzle& state) {
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            Cell& cell = state.grid[x][y];
            cell = Cell{};
            const bool inside = x >= 1 && x < state.width && y >= 1 && y < state.height;
            cell.setContent(inside ? kEmptyWhite : kBlack);
        }
    }
    std::memset(state.comboMask, 0, sizeof state.comboMask);
    std::memset(state.historyValue, 0, sizeof state.historyValue);
    std::memset(state.historyColumn, 0, sizeof state.historyColumn);
    std::memset(state.historyRow, 0, sizeof state.historyRow);
    state.status = Status::None;
    state.mode = Mode::Creation;
    state.paintStage = 1;
    state.selectedNumber = 3;
}

void ResetToStart(Puzzle& state) {
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            Cell& cell = state.grid[x][y];
            const int first = cell.isBlack() ? 3 : 0;  // black cells keep their clues
            for (int b = first; b <= 9; ++b) {
                cell.bytes[b] = 0;
            }
        }
    }
    state.status = Status::None;
}

}  // namespace tallix
