// A count by plain enumeration and a check of a filling, beside which the counter's engines are
// tested on small boards.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "model/board/Puzzle.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix::test {

// Counts by trying every digit in every white cell in board order, checking each run once it is
// full; slow but plainly right on small boards.
struct PlainEnumeration {
    const Puzzle& state;
    bool nonConsecutive;
    std::vector<std::pair<int, int>> cells;
    std::int8_t digit[kGridColumns][kGridRows] = {};
    int count = 0;

    PlainEnumeration(const Puzzle& s, bool variant) : state(s), nonConsecutive(variant) {
        for (int x = 1; x < state.width; ++x) {
            for (int y = 1; y < state.height; ++y) {
                if (!state.grid[x][y].isBlack()) {
                    cells.push_back({x, y});
                }
            }
        }
    }
    bool RunHolds(int x, int y, int dx, int dy) const {  // run through (x, y), so far
        while (!state.grid[x - dx][y - dy].isBlack()) {
            x -= dx;
            y -= dy;
        }
        const int clue = state.grid[x - dx][y - dy].clue(dx ? Direction::Across : Direction::Down);
        int sum = 0;
        unsigned used = 0;
        int empty = 0;
        for (; x < state.width && y < state.height && !state.grid[x][y].isBlack();
             x += dx, y += dy) {
            const int d = digit[x][y];
            if (d == 0) {
                ++empty;
            } else if (used & (1u << d)) {
                return false;
            }
            used |= 1u << d;
            sum += d;
        }
        return sum + empty <= clue && sum + 9 * empty >= clue;  // each empty cell holds 1..9
    }
    bool NeighboursHold(int x, int y) const {
        const int d = digit[x][y];
        for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const int e = digit[nx][ny];
            if (e != 0 && (e == d - 1 || e == d + 1)) {
                return false;
            }
        }
        return true;
    }
    void Fill(std::size_t i, int limit) {
        if (count >= limit) {
            return;
        }
        if (i == cells.size()) {
            ++count;
            return;
        }
        const auto [x, y] = cells[i];
        for (int d = 1; d <= 9; ++d) {
            digit[x][y] = static_cast<std::int8_t>(d);
            if (RunHolds(x, y, 1, 0) && RunHolds(x, y, 0, 1) &&
                (!nonConsecutive || NeighboursHold(x, y))) {
                Fill(i + 1, limit);
            }
        }
        digit[x][y] = 0;
    }
};

// Whether a grid of digits fills the board by its rules.
inline ::testing::AssertionResult Fills(const Puzzle& puzzle, bool nonConsecutive,
                                        const SolutionGrid& grid) {
    PlainEnumeration check(puzzle, nonConsecutive);
    std::memcpy(check.digit, grid.digit, sizeof grid.digit);
    for (auto [x, y] : check.cells) {
        if (grid.digit[x][y] < 1 || grid.digit[x][y] > 9 || !check.RunHolds(x, y, 1, 0) ||
            !check.RunHolds(x, y, 0, 1) || (nonConsecutive && !check.NeighboursHold(x, y))) {
            return ::testing::AssertionFailure() << "breaks a rule at (" << x << ", " << y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tallix::test
