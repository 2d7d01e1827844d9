// Helpers for the analyser's tests: candidates read and set by digits, the contradiction's place,
// and generated boards broken or damaged on purpose. Boards drawn as text come from
// support/BoardText.h, the state comparer from support/SameState.h.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/board/Puzzle.h"
#include "solver/analyser/Analysis.h"
#include "support/BoardText.h"
#include "support/PuzzleGenerator.h"
#include "support/SameState.h"

namespace tallix::test {

// The candidates of a white cell as a string of digits ("" when none is left).
inline std::string Candidates(const Puzzle& puzzle, int x, int y) {
    std::string digits;
    for (int d = 1; d <= 9; ++d) {
        if (puzzle.grid[x][y].excluded(d) == 0) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits;
}

// Sets the candidates of a white cell to exactly the given digits.
inline void SetCandidates(Puzzle& puzzle, int x, int y, const std::string& digits) {
    for (int d = 1; d <= 9; ++d) {
        const bool allowed = digits.find(static_cast<char>('0' + d)) != std::string::npos;
        puzzle.grid[x][y].setExcluded(d, allowed ? 0 : 1);
    }
}

// Status 1 with the error place on cell (column, row); kind 0 a white cell, 1 the across clue,
// 2 the down clue.
inline ::testing::AssertionResult ContradictionAt(const Puzzle& puzzle, const Analysis& analysis,
                                                  int kind, int column, int row) {
    if (puzzle.status == Status::Contradiction && analysis.errorKind == kind &&
        analysis.errorColumn == column && analysis.errorRow == row) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "status " << int(puzzle.status) << ", error kind " << analysis.errorKind << " at ("
           << analysis.errorColumn << ", " << analysis.errorRow << "); expected status 1, kind "
           << kind << " at (" << column << ", " << row << ")";
}

// A generated puzzle, then (by variant) broken clues, removed clues, clues out of range, the
// wrong rule set, white border cells, cells beyond the board, junk left in the cells and the
// solver fields, or a size beyond the grid.
inline void VariedBoard(Puzzle& puzzle, Analysis& analysis, std::uint32_t seed, int maxWidth,
                        int maxHeight) {
    Random random(seed);
    GeneratorOptions options;
    options.width = 5 + random.Below(maxWidth - 4);
    options.height = 5 + random.Below(maxHeight - 4);
    options.blackPercent = 10 + random.Below(40);
    options.nonConsecutive = random.Below(4) == 0;
    GeneratePuzzle(puzzle, seed, options);
    analysis = Analysis();
    analysis.nonConsecutive = options.nonConsecutive;
    const int variant = random.Below(12);
    auto anyCell = [&](int& x, int& y) {
        x = random.Below(puzzle.width);
        y = random.Below(puzzle.height);
    };
    int x = 0;
    int y = 0;
    for (int i = 0; i < 1 + random.Below(4); ++i) {
        anyCell(x, y);
        Cell& cell = puzzle.grid[x][y];
        switch (variant) {
            case 1:  // a clue off by a little
                if (cell.isBlack() && cell.acrossClue() > 0) {
                    cell.setAcrossClue(
                        static_cast<std::int8_t>(cell.acrossClue() + random.Below(5) - 2));
                }
                break;
            case 2:  // a clue taken away
                if (cell.isBlack()) {
                    cell.setDownClue(0);
                }
                break;
            case 3:  // any value at all
                if (cell.isBlack()) {
                    cell.setAcrossClue(static_cast<std::int8_t>(random.Next()));
                    cell.setDownClue(static_cast<std::int8_t>(random.Next()));
                }
                break;
            case 4:  // white cells in the clue border
                puzzle.grid[random.Below(puzzle.width)][0] = Cell{};
                puzzle.grid[0][random.Below(puzzle.height)] = Cell{};
                break;
            case 5:  // junk left in the cells: hand-entered digits, flags, records, byte 10
                for (int b = 0; b < kCellBytes; ++b) {
                    if (!cell.isBlack() || b >= 3) {
                        cell.bytes[b] = static_cast<std::int8_t>(random.Below(b == 0 ? 30 : 3));
                    }
                }
                break;
            case 6:  // the other rule set
                analysis.nonConsecutive = !analysis.nonConsecutive;
                break;
            case 7:  // white cells beyond the board, with junk
                if (puzzle.width < kGridColumns) {
                    Cell& outside = puzzle.grid[puzzle.width][random.Below(kGridRows)];
                    outside = Cell{};
                    outside.bytes[1 + random.Below(9)] = static_cast<std::int8_t>(random.Below(5));
                }
                break;
            case 8:  // a black cell turned white: a run longer than planned
                if (cell.isBlack() && x > 0 && y > 0) {
                    cell = Cell{};
                }
                break;
            default:
                break;
        }
    }
    if (variant == 9) {  // what an earlier analysis left
        analysis.comboImpossible = static_cast<std::int8_t>(random.Below(2));
        std::memcpy(puzzle.comboMask, "9010101010", 10);
        analysis.errorColumn = 3;
        analysis.errorRow = 4;
        analysis.errorKind = 2;
        analysis.sweepChanged = 1;
    }
    if (variant == 10 && random.Below(2) == 0) {  // a size beyond the grid
        puzzle.width = static_cast<std::int8_t>(kGridColumns + random.Below(3));
        puzzle.height = static_cast<std::int8_t>(kGridRows + random.Below(3));
    }
}

}  // namespace tallix::test
