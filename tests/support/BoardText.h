// Boards written as text: the one way the tests build a particular board.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/board/Puzzle.h"
#include "model/play/BoardOperations.h"

namespace tallix::test {

// One string per row, cells separated by spaces: "#" a black cell without clues, "D\A" a black
// cell with down clue D and across clue A (either may be left out: "\12", "7\"; any number is
// taken as it is, so odd clues can be drawn too), "." an empty white cell, "1".."9" a white cell
// holding that digit. The board takes the size of the drawing and everything else is as
// ClearBoard leaves it: creation mode, paintStage 1, the cells outside the drawing black.
inline void DrawBoard(Puzzle& puzzle, const std::vector<std::string>& rows) {
    ASSERT_FALSE(rows.empty());
    ASSERT_LE(rows.size(), static_cast<std::size_t>(kGridRows));
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        cells.emplace_back();
        for (std::string word; words >> word;) {
            cells.back().push_back(word);
        }
    }
    ASSERT_LE(cells.front().size(), static_cast<std::size_t>(kGridColumns));
    puzzle.width = static_cast<std::int8_t>(cells.front().size());
    puzzle.height = static_cast<std::int8_t>(cells.size());
    ClearBoard(puzzle);
    for (int y = 0; y < puzzle.height; ++y) {
        ASSERT_EQ(static_cast<int>(cells[y].size()), puzzle.width) << "row " << y;
        for (int x = 0; x < puzzle.width; ++x) {
            const std::string& word = cells[y][x];
            Cell& cell = puzzle.grid[x][y];
            const std::size_t slash = word.find('\\');
            if (word == "#") {
                cell.setContent(kBlack);
            } else if (slash != std::string::npos) {
                cell.setContent(kBlack);
                const std::string down = word.substr(0, slash);
                const std::string across = word.substr(slash + 1);
                cell.setDownClue(static_cast<std::int8_t>(down.empty() ? 0 : std::stoi(down)));
                cell.setAcrossClue(
                    static_cast<std::int8_t>(across.empty() ? 0 : std::stoi(across)));
            } else if (word == ".") {
                cell.setContent(kEmptyWhite);
            } else {
                ASSERT_TRUE(word.size() == 1 && word[0] >= '1' && word[0] <= '9') << word;
                cell.setDigit(word[0] - '0');
            }
        }
    }
}

// The empty board of the given size, as the size commands leave it (ClearBoard).
inline void EmptyBoard(Puzzle& puzzle, int width = 10, int height = 10) {
    puzzle.width = static_cast<std::int8_t>(width);
    puzzle.height = static_cast<std::int8_t>(height);
    ClearBoard(puzzle);
}

// A new puzzle drawn as above, in answer-start mode: as the analyser takes a board.
inline std::unique_ptr<Puzzle> BoardFromRows(const std::vector<std::string>& rows) {
    auto puzzle = std::make_unique<Puzzle>();
    DrawBoard(*puzzle, rows);
    puzzle->mode = Mode::AnswerStart;
    return puzzle;
}

}  // namespace tallix::test
