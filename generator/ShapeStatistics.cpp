/*
 * Measures a black pattern given as a black(x, y) test, inside the border that starts at row and
 * column 1. It counts black cells, all-black 3 x 3 squares, runs and their lengths, and the
 * largest black area joined to a corner. CornerBlack and BlackSquareAt are also callable alone for
 * blotch checks. The Puzzle overload builds the test from a board, treating off-board cells as
 * black, and adds clue counts.
 */
#include "generator/ShapeStatistics.h"

#include <algorithm>
#include <vector>

#include "model/board/RunWalk.h"
#include "solver/runs/DigitSetTables.h"

namespace tallix {

int CornerBlack(int width, int height, const BlackAt& black, int cx, int cy) {
    if (!black(cx, cy)) {
        return 0;
    }
    // Flood fill over black cells joined side by side, starting from the corner. Neighbours in row
    // or column 0 are skipped so the all-black border does not join every corner to everything.
    std::vector<bool> seen(static_cast<std::size_t>(width * height), false);
    std::vector<int> stack{cy * width + cx};
    seen[stack.back()] = true;
    int count = 0;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ++count;
        const int x = at % width;
        const int y = at / width;
        const int nx[4] = {x - 1, x + 1, x, x};
        const int ny[4] = {y, y, y - 1, y + 1};
        for (int i = 0; i < 4; ++i) {
            if (nx[i] >= 1 && ny[i] >= 1 && nx[i] < width && ny[i] < height &&
                !seen[ny[i] * width + nx[i]] && black(nx[i], ny[i])) {
                seen[ny[i] * width + nx[i]] = true;
                stack.push_back(ny[i] * width + nx[i]);
            }
        }
    }
    return count;
}

bool BlackSquareAt(int width, int height, const BlackAt& black, int x, int y) {
    // The square spans x to x + 2, so x + 2 must still lie below width, and likewise for y.
    if (x < 1 || y < 1 || x + 2 >= width || y + 2 >= height) {
        return false;
    }
    for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
            if (!black(x + dx, y + dy)) {
                return false;
            }
        }
    }
    return true;
}

ShapeStatistics MeasureShape(int width, int height, const BlackAt& black) {
    ShapeStatistics shape;
    shape.innerCells = (width - 1) * (height - 1);
    for (int y = 1; y < height; ++y) {
        for (int x = 1; x < width; ++x) {
            shape.blackCells += black(x, y) ? 1 : 0;
            shape.blackSquares += BlackSquareAt(width, height, black, x, y) ? 1 : 0;
        }
    }
    // Example: a line W W B W W W gives runs of 2 and 3. A single white cell between blacks counts
    // as a run of one too.
    const auto count = [&](int length) {
        if (length > 0) {
            ++shape.runs;
            shape.twoCellRuns += length == 2 ? 1 : 0;
            shape.runCells += length;
        }
    };
    // Across runs line by line, then down runs column by column (the transposed view).
    for (const bool down : {false, true}) {
        const int lines = down ? width : height;
        const int along = down ? height : width;
        for (int line = 1; line < lines; ++line) {
            int length = 0;
            for (int at = 1; at < along; ++at) {
                if (down ? black(line, at) : black(at, line)) {
                    count(length);
                    length = 0;
                } else {
                    ++length;
                }
            }
            // Closes the run that reaches the line's end, since no black cell ended it inside the
            // loop.
            count(length);
        }
    }
    // Keeps the largest black area found at any of the four inner corners.
    for (const auto& [cx, cy] : {std::pair{1, 1}, std::pair{width - 1, 1}, std::pair{1, height - 1},
                                 std::pair{width - 1, height - 1}}) {
        shape.largestCornerBlack =
            std::max(shape.largestCornerBlack, CornerBlack(width, height, black, cx, cy));
    }
    return shape;
}

ShapeStatistics MeasureShape(const Puzzle& puzzle) {
    // Off-board counts as black, so the run walks below stop at the board's edge.
    const auto black = [&puzzle](int x, int y) {
        return !puzzle.onBoard(x, y) || puzzle.cell(x, y).isBlack();
    };
    ShapeStatistics shape = MeasureShape(puzzle.width, puzzle.height, black);
    // Walks every black cell, border included, because each clue sits in the black cell just
    // before its run.
    for (int y = 0; y < puzzle.height; ++y) {
        for (int x = 0; x < puzzle.width; ++x) {
            if (!black(x, y)) {
                continue;
            }
            for (const Direction direction : kRunDirections) {
                const int dx = direction == Direction::Across ? 1 : 0;
                const int dy = 1 - dx;
                int length = 0;
                while (!black(x + (length + 1) * dx, y + (length + 1) * dy)) {
                    ++length;
                }
                const int clue = puzzle.cell(x, y).clue(direction);
                if (length > 0 && clue > 0) {
                    ++shape.clues;
                    // Lengths over nine are not asked of CombinationCount. Example: two cells
                    // summing to 3 can only be 1 and 2, so that clue counts.
                    shape.oneCombinationClues +=
                        length <= 9 && digitsets::CombinationCount(length, clue) == 1 ? 1 : 0;
                }
            }
        }
    }
    return shape;
}

}  // namespace tallix
