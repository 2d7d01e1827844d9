#include "model/exchange/ExchangePuzzle.h"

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
    return columns >= 2 && rows >= 2 && columns <= kMaxWidth && rows <= kMaxHeight;
}

bool FitsTurned(int columns, int rows) {
    return FitsAsIs(rows, columns);
}

}  // namespace tallix
