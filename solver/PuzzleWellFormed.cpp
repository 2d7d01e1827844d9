#include "solver/PuzzleWellFormed.h"

#include <initializer_list>

#include "model/RunWalk.h"

namespace tallix {
bool ClueIsReachable(int sum, int length) {
    if (length < 1 || length > 9) {
        return false;
    }
    // The smallest sum of `length` distinct digits is 1 + ... + length, the largest
    // 9 + ... + (10 - length); every sum between is reachable by raising one digit at a time.
    const int smallest = length * (length + 1) / 2;
    const int largest = length * (19 - length) / 2;
    return sum >= smallest && sum <= largest;
}

WellFormedness CheckWellFormed(const PuzzleState& state) {
    const int columns = BoardColumns(state);
    const int rows = BoardRows(state);
    auto white = [&](int x, int y) {
        return x < columns && y < rows && !state.cell(x, y).isBlack();
    };
    auto fault = [](Malformation problem, int x, int y, int kind) {
        WellFormedness result;
        result.problem = problem;
        result.place = BoardPlace{x, y, kind};
        return result;
    };
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const Cell& cell = state.cell(x, y);
            if (!cell.isBlack()) {
                if (x == 0 || y == 0) {
                    return fault(Malformation::kRunWithoutClue, x, y, 0);
                }
                continue;
            }
            for (int direction : {kAcross, kDown}) {
                const int dx = direction == kAcross ? 1 : 0;
                const int dy = 1 - dx;
                int length = 0;
                for (int cx = x + dx, cy = y + dy; white(cx, cy); cx += dx, cy += dy) {
                    ++length;
                }
                const int clue = cell.clue(direction);
                Malformation problem = Malformation::kNone;
                if (clue == 0 && length > 0) {
                    problem = Malformation::kRunWithoutClue;
                } else if (clue != 0 && length == 0) {
                    problem = Malformation::kClueWithoutCells;
                } else if (length > 9) {
                    problem = Malformation::kRunTooLong;
                } else if (length > 0 && !ClueIsReachable(clue, length)) {
                    problem = Malformation::kClueUnreachable;
                }
                if (problem != Malformation::kNone) {
                    return fault(problem, x, y, direction);
                }
            }
        }
    }
    return {};
}

}  // namespace tallix
