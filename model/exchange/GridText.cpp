/*
 * Reads and writes grid text: a header of row and column counts that include the border, then one
 * line of cell tokens per row. The reader splits with TokenLines, checks the header and the exact
 * number of lines, then fills an ExchangePuzzle through LineProblems::ReadRows and a cell lambda;
 * each failure names a line and, where it has one, a token. The writer produces the same layout
 * but leaves entered digits out.
 */
#include "model/exchange/GridText.h"

#include "model/exchange/ExchangeLines.h"
#include "model/exchange/ExchangeTextReading.h"

namespace tallix {

namespace {

std::string ClueText(int clue) {
    // Clues outside 1..45, including 0 for none, are written as empty. So a black cell with no
    // clues becomes "-", and one with only an across clue becomes ",23".
    return clue >= 1 && clue <= kMaxClue ? std::to_string(clue) : "";
}

}  // namespace

ExchangeRead ReadGridText(std::string_view text) {
    const LineProblems problems(ExchangeFormat::kGridText);
    const std::vector<ExchangeLine> lines = TokenLines(WithoutBom(text));
    if (lines.empty()) {
        return problems.Fail(ExchangeError::kEmpty);
    }
    const ExchangeLine& header = lines[0];
    ExchangeRead failure;
    // The header lists rows first, so sizes[0] holds rows and sizes[1] holds columns.
    int sizes[2] = {0, 0};  // rows, columns
    for (std::size_t i = 0; i < 2; ++i) {
        // A header holding a single number ends early at that line; i + 1 makes the token position
        // 1-based.
        if (header.tokens.size() <= i) {
            return problems.Fail(ExchangeError::kEndsEarly, header.number);
        }
        // The sizes count the border: one row and one column are the border alone.
        if (!problems.ReadSize(header.tokens[i], 0, header.number, static_cast<int>(i) + 1,
                               sizes[i], failure)) {
            return failure;
        }
    }
    if (header.tokens.size() > 2) {
        return problems.Fail(ExchangeError::kExtraData, header.number, 3, header.tokens[2]);
    }
    const int rows = sizes[0];
    const int columns = sizes[1];
    if (problems.SizeFails(columns, rows, header.number, failure)) {
        return failure;
    }
    // Exactly rows lines must follow the header. Too few is reported at the last line there is;
    // too many at the first extra line's first token.
    if (lines.size() < static_cast<std::size_t>(1 + rows)) {
        return problems.Fail(ExchangeError::kEndsEarly, lines.back().number);
    }
    if (lines.size() > static_cast<std::size_t>(1 + rows)) {
        const ExchangeLine& extra = lines[static_cast<std::size_t>(1 + rows)];
        return problems.Fail(ExchangeError::kExtraData, extra.number, 1, extra.tokens[0]);
    }

    ExchangeRead read;
    // Starts from the board with a black border; each token then sets its own cell, border cells
    // included.
    read.puzzle = ExchangePuzzle(columns, rows);
    const auto readCell = [&](std::string_view token, int x, int y, int line, ExchangeRead& fails) {
        ExchangeCell& cell = read.puzzle.at(x, y);
        const int place = x + 1;
        // "0" is a white cell, and it is refused in row 0 or column 0 because the border holds no
        // white cells.
        if (token == "0") {
            if (x == 0 || y == 0) {
                fails = problems.Fail(ExchangeError::kWhiteInBorder, line, place);
                return false;
            }
            cell.black = false;
            return true;
        }
        // Any other token makes the cell black. "-" has no clues; otherwise the token must be
        // "D,A", down first. An unknown token such as "x" has no comma and fails in ReadCluePair
        // as kUnknownCharacter.
        cell.black = true;
        return token == "-" ||
               problems.ReadCluePair(token, true, line, place, cell.down, cell.across, fails);
    };
    if (!problems.ReadRows(lines, 1, columns, rows, readCell, failure)) {
        return failure;
    }
    read.ok = true;
    return read;
}

std::string WriteGridText(const ExchangePuzzle& puzzle) {
    std::string out = std::to_string(puzzle.rows) + " " + std::to_string(puzzle.columns) + "\n";
    for (int y = 0; y < puzzle.rows; ++y) {
        for (int x = 0; x < puzzle.columns; ++x) {
            const ExchangeCell& cell = puzzle.at(x, y);
            if (x > 0) {
                out += ' ';
            }
            const std::string down = ClueText(cell.down);
            const std::string across = ClueText(cell.across);
            // Digits are never written: a white cell is "0" whatever digit it holds.
            if (!cell.black) {
                out += '0';
            } else if (down.empty() && across.empty()) {
                out += '-';
            } else {
                out += down + "," + across;
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace tallix
