// Random puzzles for tests and benchmarks: a random layout of black cells, a random valid digit
// fill, and the clues that the fill gives. Deterministic for a given seed.
#pragma once

#include <cstdint>
#include <vector>

#include "model/board/Puzzle.h"
#include "model/play/BoardOperations.h"

namespace tallix::test {

struct GeneratorOptions {
    int width = 10;               // columns including the clue column
    int height = 10;              // rows including the clue row
    int blackPercent = 20;        // share of inner cells made black before tidying
    bool nonConsecutive = false;  // the fill keeps side-by-side digits apart by more than 1
};

// A small deterministic generator (xorshift), the same on every platform.
class Random {
  public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0) {
            state_ = 1;
        }
    }
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

  private:
    std::uint32_t state_;
};

namespace detail {

inline int RunLengthAt(const Puzzle& puzzle, int x, int y, int dx, int dy) {
    auto white = [&](int cx, int cy) {
        return cx >= 1 && cy >= 1 && cx < puzzle.width && cy < puzzle.height &&
               !puzzle.grid[cx][cy].isBlack();
    };
    int length = 1;
    for (int cx = x - dx, cy = y - dy; white(cx, cy); cx -= dx, cy -= dy) {
        ++length;
    }
    for (int cx = x + dx, cy = y + dy; white(cx, cy); cx += dx, cy += dy) {
        ++length;
    }
    return length;
}

// Makes black every white cell alone in a run, and splits runs longer than nine cells.
inline void TidyLayout(Puzzle& puzzle, Random& random) {
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 1; x < puzzle.width; ++x) {
            for (int y = 1; y < puzzle.height; ++y) {
                if (puzzle.grid[x][y].isBlack()) {
                    continue;
                }
                const int across = RunLengthAt(puzzle, x, y, 1, 0);
                const int down = RunLengthAt(puzzle, x, y, 0, 1);
                if (across == 1 || down == 1 ||
                    ((across > 9 || down > 9) && random.Below(4) == 0)) {
                    puzzle.grid[x][y].setContent(kBlack);
                    changed = true;
                }
            }
        }
    }
}

struct Filler {
    Puzzle& state;
    Random& random;
    bool nonConsecutive;
    std::vector<int> cells;  // x * 64 + y of every white cell, column by column
    long steps = 0;

    bool Allowed(int x, int y, int d) const {
        auto clash = [&](int dx, int dy) {
            for (int cx = x + dx, cy = y + dy; !state.grid[cx][cy].isBlack(); cx += dx, cy += dy) {
                if (state.grid[cx][cy].content() == kDigitBase + d) {
                    return true;
                }
            }
            return false;
        };
        if (clash(-1, 0) || clash(1, 0) || clash(0, -1) || clash(0, 1)) {
            return false;
        }
        if (nonConsecutive) {
            const int dx[4] = {0, -1, 0, 1};
            const int dy[4] = {-1, 0, 1, 0};
            for (int i = 0; i < 4; ++i) {
                const int content = state.grid[x + dx[i]][y + dy[i]].content();
                if (content == kDigitBase + d + 1 || content == kDigitBase + d - 1) {
                    return false;
                }
            }
        }
        return true;
    }

    bool Fill(std::size_t index) {
        if (index == cells.size()) {
            return true;
        }
        if (++steps > 200000) {
            return false;
        }
        const int x = cells[index] / 64;
        const int y = cells[index] % 64;
        int order[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int i = 8; i > 0; --i) {
            const int j = random.Below(i + 1);
            const int t = order[i];
            order[i] = order[j];
            order[j] = t;
        }
        for (int d : order) {
            if (Allowed(x, y, d)) {
                state.grid[x][y].setDigit(d);
                if (Fill(index + 1)) {
                    return true;
                }
                state.grid[x][y].setContent(kEmptyWhite);
            }
        }
        return false;
    }
};

// Clears the digits from the white cells and gives every black cell the sums of the digits
// of its runs.
inline void SetClues(Puzzle& puzzle, const std::int8_t (*digits)[kGridRows]) {
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            Cell& cell = puzzle.grid[x][y];
            if (!cell.isBlack()) {
                cell = Cell{};
                continue;
            }
            int across = 0;
            for (int cx = x + 1; !puzzle.grid[cx][y].isBlack(); ++cx) {
                across += digits[cx][y];
            }
            int down = 0;
            for (int cy = y + 1; !puzzle.grid[x][cy].isBlack(); ++cy) {
                down += digits[x][cy];
            }
            cell = Cell{};
            cell.setContent(kBlack);
            cell.setAcrossClue(static_cast<std::int8_t>(across));
            cell.setDownClue(static_cast<std::int8_t>(down));
        }
    }
}

}  // namespace detail

// Builds a puzzle in state: size, black cells, clues from a random fill, white cells empty,
// answer start mode. The fill is kept in solution[x][y] (0 for black cells) when given.
inline void GeneratePuzzle(Puzzle& puzzle, std::uint32_t seed, const GeneratorOptions& options,
                           std::int8_t (*solution)[kGridRows] = nullptr) {
    for (std::uint32_t attempt = 0;; ++attempt) {
        Random random(seed * 7919u + attempt);
        puzzle.width = static_cast<std::int8_t>(options.width);
        puzzle.height = static_cast<std::int8_t>(options.height);
        ClearBoard(puzzle);
        for (int x = 1; x < puzzle.width; ++x) {
            for (int y = 1; y < puzzle.height; ++y) {
                if (random.Below(100) < options.blackPercent) {
                    puzzle.grid[x][y].setContent(kBlack);
                }
            }
        }
        detail::TidyLayout(puzzle, random);
        detail::Filler filler{puzzle, random, options.nonConsecutive, {}};
        for (int x = 1; x < puzzle.width; ++x) {
            for (int y = 1; y < puzzle.height; ++y) {
                if (!puzzle.grid[x][y].isBlack()) {
                    filler.cells.push_back(x * 64 + y);
                }
            }
        }
        if (!filler.Fill(0)) {
            continue;
        }
        std::int8_t digits[kGridColumns][kGridRows];
        for (int x = 0; x < kGridColumns; ++x) {
            for (int y = 0; y < kGridRows; ++y) {
                const Cell& cell = puzzle.grid[x][y];
                digits[x][y] = static_cast<std::int8_t>(cell.holdsDigit() ? cell.digit() : 0);
                if (solution != nullptr) {
                    solution[x][y] = digits[x][y];
                }
            }
        }
        detail::SetClues(puzzle, digits);
        puzzle.mode = Mode::AnswerStart;
        puzzle.historyCount = 0;
        return;
    }
}

}  // namespace tallix::test
