/*
 * Builds, compares and turns the format-neutral puzzle, and checks sizes against the board limits
 * kMaxWidth and kMaxHeight. ReadBoardSize is where the URL reader and the line readers turn a
 * written size into a number. It works on the digit string, so a number of any length is judged
 * before any arithmetic can overflow.
 */
#include "model/exchange/ExchangePuzzle.h"

#include <algorithm>

#include "model/board/Puzzle.h"

namespace tallix {

ExchangePuzzle::ExchangePuzzle(int columns, int rows)
    : columns(columns), rows(rows), cells(static_cast<std::size_t>(columns * rows)) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            at(x, y).black = x == 0 || y == 0;
        }
    }
}

// Transposes the board: cell (x, y) moves to (y, x) in a board of rows columns by columns rows.
// Its across and down clues swap because a run that went right now goes down. Turning twice gives
// back an equal puzzle.
ExchangePuzzle ExchangePuzzle::Turned() const {
    ExchangePuzzle turned(rows, columns);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            ExchangeCell cell = at(x, y);
            std::swap(cell.across, cell.down);
            turned.at(y, x) = cell;
        }
    }
    return turned;
}

bool operator==(const ExchangeCell& a, const ExchangeCell& b) {
    return a.black == b.black && a.across == b.across && a.down == b.down && a.digit == b.digit;
}

bool operator==(const ExchangePuzzle& a, const ExchangePuzzle& b) {
    return a.columns == b.columns && a.rows == b.rows && a.cells == b.cells;
}

bool FitsAsIs(int columns, int rows) {
    // A minimum of 2 each way means one inner cell beside the border; the upper limits count the
    // border too.
    return columns >= 2 && rows >= 2 && columns <= kMaxWidth && rows <= kMaxHeight;
}

bool FitsTurned(int columns, int rows) {
    return FitsAsIs(rows, columns);
}

SizeReading ReadBoardSize(std::string_view token, int border, int& size) {
    const bool negative = !token.empty() && token.front() == '-';
    const std::string_view digits = negative ? token.substr(1) : token;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return SizeReading::NotANumber;
    }
    // Leading zeros are skipped, so "0007" reads as 7 and is not counted as four digits. An
    // all-zero string leaves significant empty, with value 0.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(first);
    // "-0" or "-000" is zero and falls through to the small check below; any other negative number
    // is too small at once.
    if (negative && !significant.empty()) {
        return SizeReading::TooSmall;
    }
    // The longest side of any board, counted with the border; more digits are more than that.
    constexpr int kLongestSide = kMaxWidth > kMaxHeight ? kMaxWidth : kMaxHeight;
    // More than three significant digits means at least 1000, which is beyond any side, so it is
    // refused before conversion.
    if (significant.size() > 3) {
        return SizeReading::TooLarge;
    }
    int value = 0;
    for (char c : significant) {
        value = value * 10 + (c - '0');
    }
    // border adds the clue row or column that the format leaves out. Example: URL "0" gives 0 + 1
    // = 1 < 2, too small; grid text "1" gives 1 < 2, too small.
    if (value + border < 2) {
        return SizeReading::TooSmall;
    }
    // The check is against the longest side in either direction, because a turned board may still
    // fit. Whether both sides fit together is decided later by FitsAsIs and FitsTurned.
    if (value + border > kLongestSide) {
        return SizeReading::TooLarge;
    }
    size = value;
    return SizeReading::Ok;
}

}  // namespace tallix
