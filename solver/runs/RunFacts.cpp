#include "solver/runs/RunFacts.h"

#include "model/board/RunWalk.h"

namespace tallix {

RunFacts FactsOfRun(const Puzzle& state, const RunPlace& run) {
    RunFacts facts;
    if (!state.inGrid(run.column, run.row)) {
        return facts;
    }
    facts.clue = state.cell(run.column, run.row).clue(run.direction);
    int enteredSum = 0;
    WalkRun(state, run.column, run.row, run.direction, [&](const Cell& cell, int, int) {
        ++facts.length;
        if (cell.holdsDigit()) {
            enteredSum += cell.digit();
            facts.entered = static_cast<std::uint16_t>(facts.entered | (1u << cell.digit()));
        } else {
            ++facts.openCells;
        }
    });
    facts.openSum = facts.clue - enteredSum;
    for (unsigned subset = 0; subset < 512; ++subset) {
        const auto digits = static_cast<std::uint16_t>(subset << 1);
        if ((digits & facts.entered) != 0) {
            continue;
        }
        int sum = 0;
        int count = 0;
        for (int d = 1; d <= 9; ++d) {
            if (digits & (1u << d)) {
                sum += d;
                ++count;
            }
        }
        if (count == facts.openCells && sum == facts.openSum) {
            ++facts.combinations;
            facts.digits = static_cast<std::uint16_t>(facts.digits | digits);
            facts.onlyCombination = digits;
        }
    }
    if (facts.combinations != 1) {
        facts.onlyCombination = 0;
    }
    return facts;
}

bool RunThrough(const Puzzle& state, int column, int row, Direction direction, RunPlace& run) {
    run.direction = direction;
    return WalkToRunClue(state, column, row, direction, run.column, run.row,
                         [](const Cell&, int, int) {});
}

int PositionInRun(const Puzzle& state, int column, int row, Direction direction) {
    int position = 1;
    int clueColumn = 0;
    int clueRow = 0;
    WalkToRunClue(state, column, row, direction, clueColumn, clueRow,
                  [&position](const Cell&, int, int) { ++position; });
    return position;
}

}  // namespace tallix
