// Checks shared by the readers of the two line-based formats.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/exchange/ExchangeLines.h"
#include "model/exchange/ExchangePuzzle.h"

namespace tallix {

// Builds failures of one format at a line and token.
class LineProblems {
  public:
    explicit LineProblems(ExchangeFormat format) : format_(format) {}

    ExchangeRead Fail(ExchangeError code, int line = 0, int token = 0,
                      std::string_view found = {}) const;
    // One size as written (see ReadBoardSize), at a line and token; false with the failure when
    // it is no number, too small or too large for any board.
    bool ReadSize(std::string_view token, int border, int line, int index, int& size,
                  ExchangeRead& failure) const;
    // The size check of a reader: columns and rows count the border; line is where they stand.
    bool SizeFails(int columns, int rows, int line, ExchangeRead& failure) const;
    // A board line must hold one token per column; columns counts what the format writes.
    bool TokenCountFails(const ExchangeLine& line, int columns, ExchangeRead& failure) const;
    // A clue token: `none` values mean no clue, others must lie in 1..45.
    bool ReadClue(std::string_view token, bool emptyIsNone, int line, int index, int& clue,
                  ExchangeRead& failure) const;
    // A black cell's "a,b" token: `before` and `after` the comma, each as ReadClue reads it.
    bool ReadCluePair(std::string_view token, bool emptyIsNone, int line, int index, int& before,
                      int& after, ExchangeRead& failure) const;

    // The board's rows from lines[first] on: each must hold one token per column, and
    // readCell(token, x, y, lineNumber, failure) reads one cell. False with the failure at the
    // first line or cell that fails.
    template <typename CellReader>
    bool ReadRows(const std::vector<ExchangeLine>& lines, std::size_t first, int columns, int rows,
                  CellReader readCell, ExchangeRead& failure) const {
        for (int y = 0; y < rows; ++y) {
            const ExchangeLine& line = lines[first + static_cast<std::size_t>(y)];
            if (TokenCountFails(line, columns, failure)) {
                return false;
            }
            for (int x = 0; x < columns; ++x) {
                if (!readCell(line.tokens[static_cast<std::size_t>(x)], x, y, line.number,
                              failure)) {
                    return false;
                }
            }
        }
        return true;
    }

  private:
    ExchangeFormat format_;
};

}  // namespace tallix
