// Boards for the differential check of the analyser: generated puzzles damaged in the ways a
// user or a broken file can damage them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"
#include "support/PuzzleGenerator.h"

namespace tallix::test {

// Boards per test: the usual count, or TALLIX_AUDIT_BOARDS in a longer local run.
inline int BoardCount(int usual) {
    const char* wanted = std::getenv("TALLIX_AUDIT_BOARDS");
    return wanted != nullptr && std::atoi(wanted) > 0 ? std::atoi(wanted) : usual;
}

// A generated puzzle of the given size range, then a random mix of: clues removed, off by a
// little, out of range (including 1 and 2) or any byte at all; digits and flags entered by hand;
// the other rule set; and what an earlier analysis left in the solver fields.
inline void DamagedBoard(Puzzle& puzzle, Analysis& analysis, std::uint32_t seed, int maxWidth,
                         int maxHeight) {
    test::Random random(seed ^ 0x5A5A1234u);
    test::GeneratorOptions options;
    options.width = 5 + random.Below(maxWidth - 4);
    options.height = 5 + random.Below(maxHeight - 4);
    options.blackPercent = 5 + random.Below(56);
    options.nonConsecutive = random.Below(3) == 0;
    test::GeneratePuzzle(puzzle, seed, options);
    analysis = Analysis();
    analysis.nonConsecutive = options.nonConsecutive;

    auto blackCell = [&]() -> Cell* {
        for (int tries = 0; tries < 50; ++tries) {
            Cell& cell = puzzle.grid[random.Below(puzzle.width)][random.Below(puzzle.height)];
            if (cell.isBlack()) {
                return &cell;
            }
        }
        return nullptr;
    };
    auto setClue = [&](Cell& cell, int value) {
        if (random.Below(2) == 0) {
            cell.setAcrossClue(static_cast<std::int8_t>(value));
        } else {
            cell.setDownClue(static_cast<std::int8_t>(value));
        }
    };
    const int damages = random.Below(4);
    for (int i = 0; i < damages; ++i) {
        Cell* cell = blackCell();
        if (cell == nullptr) {
            continue;
        }
        switch (random.Below(5)) {
            case 0:
                setClue(*cell, 0);
                break;
            case 1:
                setClue(*cell, cell->acrossClue() + random.Below(7) - 3);
                break;
            case 2:
                setClue(*cell, 1 + random.Below(2));
                break;
            case 3:
                setClue(*cell, 46 + random.Below(80));
                break;
            default:
                setClue(*cell, static_cast<std::int8_t>(random.Next()));
                break;
        }
    }
    if (random.Below(3) == 0) {  // digits and flags entered before the analysis
        for (int i = 0; i < 1 + random.Below(6); ++i) {
            Cell& cell =
                puzzle
                    .grid[1 + random.Below(puzzle.width - 1)][1 + random.Below(puzzle.height - 1)];
            if (!cell.isBlack()) {
                cell.setDigit(1 + random.Below(9));
                cell.setExcluded(1 + random.Below(9), 1);
                cell.bytes[10] = static_cast<std::int8_t>(random.Below(3));
            }
        }
    }
    if (random.Below(8) == 0) {  // digits or open cells just beyond the board's edge
        for (int i = 0; i < 1 + random.Below(4); ++i) {
            const bool right = random.Below(2) == 0;
            const int x = right ? puzzle.width : random.Below(puzzle.width + 1);
            const int y = right ? random.Below(puzzle.height + 1) : puzzle.height;
            if (x < kGridColumns && y < kGridRows) {
                Cell& cell = puzzle.grid[x][y];
                cell = Cell{};
                if (random.Below(3) != 0) {
                    cell.setDigit(1 + random.Below(9));
                }
            }
        }
    }
    if (random.Below(6) == 0) {
        analysis.nonConsecutive = !analysis.nonConsecutive;
    }
    if (random.Below(2) == 0) {  // what an earlier analysis left behind
        analysis.errorColumn = static_cast<std::int16_t>(random.Below(puzzle.width));
        analysis.errorRow = static_cast<std::int16_t>(random.Below(puzzle.height));
        analysis.errorKind = static_cast<std::int16_t>(random.Below(3));
        analysis.comboImpossible = static_cast<std::int8_t>(random.Below(2));
        analysis.sweepChanged = static_cast<std::int16_t>(random.Below(2));
        analysis.trialRounds = static_cast<std::int16_t>(random.Below(30));
        analysis.emptyCount = static_cast<std::int16_t>(random.Below(50));
        std::memcpy(puzzle.comboMask, "9110001000", 10);
    }
}

}  // namespace tallix::test
