// The one reading of a board in board order behind CheckWellFormed and the solution counter's
// board, so that both find the same first fault.
#pragma once

#include <initializer_list>

#include "model/board/Puzzle.h"
#include "model/board/RunWalk.h"
#include "solver/counter/PuzzleWellFormed.h"

namespace tallix {

// What is wrong with a clue (0 for none) followed by `length` white cells, or None.
inline Malformation ClueFault(int clue, int length) {
    if (clue == 0) {
        return length > 0 ? Malformation::RunWithoutClue : Malformation::None;
    }
    if (length == 0) {
        return Malformation::ClueWithoutCells;
    }
    if (length > 9) {
        return Malformation::RunTooLong;
    }
    return ClueIsReachable(clue, length) ? Malformation::None : Malformation::ClueUnreachable;
}

// Reads the board in board order (columns from the left, rows from the top, across before
// down): calls white(x, y) for every white cell and run(x, y, direction, clue, length) for every
// clue with its white cells, each once its own place has passed the checks, and stops at the
// first fault. So a builder that follows it sees, at every white cell, the runs of that cell's
// row and column already started.
template <typename White, typename Run>
WellFormedness ScanBoard(const Puzzle& puzzle, White&& white, Run&& run) {
    const int columns = BoardColumns(puzzle);
    const int rows = BoardRows(puzzle);
    auto fault = [](Malformation problem, int x, int y, int kind) {
        WellFormedness result;
        result.problem = problem;
        result.place = BoardPlace{x, y, kind};
        return result;
    };
    for (int x = 0; x < columns; ++x) {
        const Cell* column = puzzle.grid[x];
        for (int y = 0; y < rows; ++y) {
            const Cell& cell = column[y];
            if (!cell.isBlack()) {
                if (x == 0 || y == 0) {
                    return fault(Malformation::RunWithoutClue, x, y, 0);
                }
                white(x, y);
                continue;
            }
            int across = 0;
            while (x + 1 + across < columns && !puzzle.grid[x + 1 + across][y].isBlack()) {
                ++across;
            }
            int down = 0;
            while (y + 1 + down < rows && !column[y + 1 + down].isBlack()) {
                ++down;
            }
            const int clues[2] = {cell.acrossClue(), cell.downClue()};
            const int lengths[2] = {across, down};
            for (const Direction direction : kRunDirections) {
                const int index = direction == Direction::Across ? 0 : 1;
                const int clue = clues[index];
                const int length = lengths[index];
                const Malformation problem = ClueFault(clue, length);
                if (problem != Malformation::None) {
                    return fault(problem, x, y, static_cast<int>(direction));
                }
                if (length > 0) {
                    run(x, y, direction, clue, length);
                }
            }
        }
    }
    return {};
}

}  // namespace tallix
