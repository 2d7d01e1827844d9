/*
 * Applies the naked-pair and sum-bound rules to single runs, and sweeps them over every clue run
 * they visit. Both rules only set excluded flags, and each new exclusion raises sweepChanged. Each
 * rule first walks the run to collect the open cells it needs into a small table, then works from
 * that table, walking the run again to reach the cells it changes.
 */
#include "solver/analyser/PairBoundRules.h"

#include "solver/runs/RunTables.h"

namespace tallix {
namespace {

// Only a flag that was still open counts, so re-excluding a digit already ruled out leaves
// sweepChanged alone.
void Exclude(Analysis& analysis, Cell& cell, int digit) {
    if (cell.excluded(digit) == 0) {
        cell.setExcluded(digit, 1);
        analysis.sweepChanged = 1;
    }
}

struct PairEntry {
    std::int16_t higher;
    std::int16_t lower;
    std::int16_t column;
    std::int16_t row;
};

struct BoundEntry {
    std::int32_t position;
    std::int32_t highest;
    std::int32_t lowest;
};

// The table is scratch space filled from its start on each call, so one table serves every run of
// a sweep. Open cells beyond kBoundTableSize are not collected and take no part in the bounds.
void ApplySumBound(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction,
                   BoundEntry* table) {
    const int sum = puzzle.grid[column][row].remainingSum(direction);
    int collected = 0;
    WalkRun(puzzle, column, row, direction, [&](Cell& cell, int x, int y) {
        if (!cell.isEmptyWhite() || collected == kBoundTableSize) {
            return;
        }
        BoundEntry& entry = table[collected++];
        // Only the coordinate along the run is kept; the other is the clue's own row or column.
        entry.position = direction == Direction::Across ? x : y;
        entry.highest = kNoCandidateHighest;
        entry.lowest = kNoCandidateLowest;
        for (int d = 9; d >= 1; --d) {
            if (cell.excluded(d) == 0) {
                entry.highest = d;
                break;
            }
        }
        for (int d = 1; d <= 9; ++d) {
            if (cell.excluded(d) == 0) {
                entry.lowest = d;
                break;
            }
        }
    });
    // The extremes are collected once, before this loop, so a cell narrowed here does not tighten
    // the bounds of later cells in the same call. Example: remaining sum 10 with two open cells,
    // the other holding 1 to 3, gives low 1 and high 3, so this cell keeps 7 to 9. If its
    // candidates are 5 to 9, its lowest (5) is below 7, and 5 and 6 are excluded.
    for (int i = 0; i < collected; ++i) {
        int low = 0;
        int high = 0;
        for (int k = 0; k < collected; ++k) {
            if (k != i) {
                low += table[k].lowest;
                high += table[k].highest;
            }
        }
        const int position = table[i].position;
        Cell& cell = direction == Direction::Across ? puzzle.grid[position][row]
                                                    : puzzle.grid[column][position];
        if (!BoundRuleBites(sum, low, high, table[i].lowest, table[i].highest)) {
            continue;
        }
        const std::uint16_t keep = BoundDigits(sum, low, high);
        for (int d = 1; d <= 9; ++d) {
            if ((keep & DigitBit(d)) == 0) {
                Exclude(analysis, cell, d);
            }
        }
    }
}

}  // namespace

void ApplyNakedPair(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction) {
    PairEntry table[kPairTableSize];
    int entries = 0;
    WalkRun(puzzle, column, row, direction, [&](Cell& cell, int x, int y) {
        if (!cell.isEmptyWhite() || entries == kPairTableSize) {
            return;
        }
        int count = 0;
        int higher = 0;
        int lower = 0;
        for (int d = 1; d <= 9; ++d) {
            if (cell.excluded(d) == 0) {
                ++count;
                // With exactly two open digits, the first seen is the smaller and the last the
                // larger.
                lower = count == 1 ? d : lower;
                higher = d;
            }
        }
        if (count == 2) {
            table[entries++] = {static_cast<std::int16_t>(higher), static_cast<std::int16_t>(lower),
                                static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        }
    });
    // Pairs are compared in collection order and the first match ends the call. Example: for cells
    // {3,5}, {2,7}, {3,5}, entries 0 and 2 match.
    for (int i = 0; i < entries; ++i) {
        for (int j = i + 1; j < entries; ++j) {
            if (table[i].higher != table[j].higher || table[i].lower != table[j].lower) {
                continue;
            }
            // This walk checks no cell state, so every cell of the run except the pair's two cells
            // gets both digits excluded.
            WalkRun(puzzle, column, row, direction, [&](Cell& cell, int x, int y) {
                const bool first = x == table[i].column && y == table[i].row;
                const bool second = x == table[j].column && y == table[j].row;
                if (!first && !second) {
                    Exclude(analysis, cell, table[i].higher);
                    Exclude(analysis, cell, table[i].lower);
                }
            });
            return;
        }
    }
}

void ApplySumBound(Puzzle& puzzle, Analysis& analysis, int column, int row, Direction direction) {
    BoundEntry table[kBoundTableSize] = {};
    ApplySumBound(puzzle, analysis, column, row, direction, table);
}

void NakedPairSweep(Puzzle& puzzle, Analysis& analysis) {
    ForEachClueRun(puzzle, [&](Cell& cell, int x, int y, Direction direction) {
        if (PairRuleVisits(cell.remainingCells(direction))) {
            ApplyNakedPair(puzzle, analysis, x, y, direction);
        }
    });
}

void SumBoundSweep(Puzzle& puzzle, Analysis& analysis) {
    BoundEntry table[kBoundTableSize] = {};
    ForEachClueRun(puzzle, [&](Cell& cell, int x, int y, Direction direction) {
        if (BoundRuleVisits(cell.remainingCells(direction))) {
            ApplySumBound(puzzle, analysis, x, y, direction, table);
        }
    });
}

}  // namespace tallix
