// The generator's working board: black cells and the digits of the white ones, before it
// becomes a Puzzle. Coordinates as on the board: column 0 and row 0 are the clue border.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/GeneratorRandom.h"
#include "model/board/Puzzle.h"
#include "model/board/RunWalk.h"

namespace tallix {

constexpr int kShortestRun = 2;
constexpr int kLongestRun = 9;

struct GridPlan {
    static constexpr std::int8_t kBlackCell = -1;
    static constexpr std::int8_t kOpenCell = 0;  // white, no digit yet; 1..9 a digit

    int width = 0;
    int height = 0;
    std::vector<std::int8_t> cells;  // [y * width + x]
    // Filling an author's pattern: its black cells stay, and a run whose clue the author gave
    // (kept at its clue cell, [y * width + x]; 0: none) keeps that sum, so its cells' digits
    // stay once filled (frozen).
    bool patternFixed = false;
    // The most black share repairs may reach inside the border; 0: the size's own
    // (PlanRepairs.cpp).
    double mostBlackShare = 0;
    std::vector<std::int8_t> givenAcross;
    std::vector<std::int8_t> givenDown;
    std::vector<bool> frozen;
    bool Frozen(int at) const { return !frozen.empty() && frozen[at]; }
    // The author's clue of the run through a white cell (0: none).
    int GivenClue(int x, int y, int dx, int dy) const;
    int GivenClue(int x, int y, Direction direction) const {
        const RunStep step = StepAlong(direction);
        return GivenClue(x, y, step.dx, step.dy);
    }

    GridPlan(int columns, int rows);  // border black, the rest open
    int Index(int x, int y) const { return y * width + x; }
    bool Black(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height || cells[Index(x, y)] == kBlackCell;
    }
    // The cell that point symmetry pairs with an inner cell.
    int MirrorX(int x) const { return width - x; }
    int MirrorY(int y) const { return height - y; }
    // Turns the inner cell and its mirror black.
    void MakeBlackPair(int x, int y);
    int WhiteCount() const;
    // Length of the run through a white cell (dx, dy: 1, 0 across; 0, 1 down).
    int RunThrough(int x, int y, int dx, int dy) const;
    int RunThrough(int x, int y, Direction direction) const {
        const RunStep step = StepAlong(direction);
        return RunThrough(x, y, step.dx, step.dy);
    }
};

// Calls visit(x, y) for the first cell of every run in the direction, rows from the top and
// columns from the left, until it returns true; true when it did.
template <typename Visit>
bool ForEachRunStart(const GridPlan& plan, Direction direction, Visit&& visit) {
    const RunStep step = StepAlong(direction);
    for (int y = 1; y < plan.height; ++y) {
        for (int x = 1; x < plan.width; ++x) {
            if (!plan.Black(x, y) && plan.Black(x - step.dx, y - step.dy) && visit(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// Calls visit(at) for the white cells beside the cell at plan index `at`: left, right, above,
// below.
template <typename Visit>
void ForEachWhiteNeighbour(const GridPlan& plan, int at, Visit&& visit) {
    const int x = at % plan.width;
    const int y = at / plan.width;
    const int nx[4] = {x - 1, x + 1, x, x};
    const int ny[4] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i) {
        if (!plan.Black(nx[i], ny[i])) {
            visit(plan.Index(nx[i], ny[i]));
        }
    }
}

// Makes the pattern one the puzzles use, keeping point symmetry: a white cell alone in a run
// turns black, a run longer than nine is split, and only the largest self-symmetric group of
// connected white cells stays white. Digits already placed stay valid (runs only shrink). False
// when too few white cells are left.
bool TidyPattern(GridPlan& plan, GeneratorRandom& random);

// The puzzle in answer-start mode: the plan's black cells with the clues its digits give.
void WritePuzzle(const GridPlan& plan, Puzzle& puzzle);

}  // namespace tallix
