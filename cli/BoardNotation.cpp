/*
 * Writes a puzzle as a JSON array of row strings, either as the board stands or as a given
 * solution. Row does the shared work of separating cells with spaces and marking black ones '#'.
 * Each public function supplies only the text of a white cell.
 */
#include "cli/BoardNotation.h"

#include <QString>
#include <algorithm>
#include <string>

namespace tallix::cli {

namespace {

// Clamping keeps the loops inside the grid arrays even if width or height is negative or larger
// than kGridColumns or kGridRows.
int Columns(const Puzzle& puzzle) {
    return std::clamp<int>(puzzle.width, 0, kGridColumns);
}
int Rows(const Puzzle& puzzle) {
    return std::clamp<int>(puzzle.height, 0, kGridRows);
}

// Row y with each cell written by cellText(cell, x).
template <typename CellText>
QString Row(const Puzzle& puzzle, int y, CellText cellText) {
    std::string row;
    for (int x = 0; x < Columns(puzzle); ++x) {
        if (x > 0) {
            row += ' ';
        }
        const Cell& cell = puzzle.grid[x][y];
        if (cell.isBlack()) {
            row += '#';
        } else {
            cellText(cell, x, row);
        }
    }
    return QString::fromLatin1(row);
}

}  // namespace

QJsonArray BoardRows(const Puzzle& puzzle) {
    QJsonArray rows;
    for (int y = 0; y < Rows(puzzle); ++y) {
        rows.append(Row(puzzle, y, [](const Cell& cell, int, std::string& row) {
            if (cell.holdsDigit()) {
                row += static_cast<char>('0' + cell.digit());
                return;
            }
            row += '.';
            // A candidate d is listed while excluded(d) is zero. For example, an open cell where
            // only 3 and 7 are not excluded is written ".37".
            for (int d = 1; d <= 9; ++d) {
                if (cell.excluded(d) == 0) {
                    row += static_cast<char>('0' + d);
                }
            }
        }));
    }
    return rows;
}

QJsonArray SolutionRows(const Puzzle& puzzle, const SolutionGrid& solution) {
    QJsonArray rows;
    for (int y = 0; y < Rows(puzzle); ++y) {
        rows.append(Row(puzzle, y, [&](const Cell&, int x, std::string& row) {
            const int digit = solution.digit[x][y];
            // Any digit outside 1..9 is written '.', so the row still has one token per cell.
            row += digit >= 1 && digit <= 9 ? static_cast<char>('0' + digit) : '.';
        }));
    }
    return rows;
}

}  // namespace tallix::cli
