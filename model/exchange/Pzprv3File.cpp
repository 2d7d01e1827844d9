#include "model/exchange/Pzprv3File.h"

#include "model/exchange/ExchangeLines.h"
#include "model/exchange/ExchangeTextReading.h"

namespace tallix {

namespace {

bool IsHeader(std::string_view token) {
    // "pzprv3" and its later revisions "pzprv3.1" and so on.
    return token == "pzprv3" || token.substr(0, 7) == "pzprv3.";
}

std::string ClueToken(int clue) {
    return clue >= 1 && clue <= kMaxClue ? std::to_string(clue) : "-1";
}

}  // namespace

ExchangeRead ReadPzprv3(std::string_view text) {
    const LineProblems problems(ExchangeFormat::kPzprv3);
    text = Trimmed(WithoutBom(text));
    const bool oneLine =
        text.find_first_of("\r\n") == std::string_view::npos && text.substr(0, 7) == "pzprv3/";
    const std::vector<ExchangeLine> lines = TokenLines(text, oneLine ? '/' : '\n');
    if (lines.empty()) {
        return problems.Fail(ExchangeError::kEmpty);
    }
    if (lines[0].tokens.size() != 1 || !IsHeader(lines[0].tokens[0])) {
        return problems.Fail(ExchangeError::kUnknownFormat, lines[0].number);
    }
    if (lines.size() < 2) {
        return problems.Fail(ExchangeError::kEndsEarly, lines[0].number);
    }
    if (lines[1].tokens.size() != 1 || lines[1].tokens[0] != "kakuro") {
        return problems.Fail(ExchangeError::kWrongGenre, lines[1].number, 0, lines[1].tokens[0]);
    }
    int sizes[2] = {0, 0};  // inner rows, inner columns
    for (int i = 0; i < 2; ++i) {
        const std::size_t at = static_cast<std::size_t>(2 + i);
        if (lines.size() <= at) {
            return problems.Fail(ExchangeError::kEndsEarly, lines.back().number);
        }
        const ExchangeLine& line = lines[at];
        if (line.tokens.size() != 1 || !ParseWhole(line.tokens[0], sizes[i]) || sizes[i] < 1) {
            return problems.Fail(ExchangeError::kBadSize, line.number, 1, line.tokens[0]);
        }
    }
    const int columns = sizes[1] + 1;
    const int rows = sizes[0] + 1;
    ExchangeRead failure;
    if (problems.SizeFails(columns, rows, lines[2].number, failure)) {
        return failure;
    }
    if (lines.size() < static_cast<std::size_t>(4 + rows)) {
        return problems.Fail(ExchangeError::kEndsEarly, lines.back().number);
    }

    ExchangeRead read;
    read.puzzle = ExchangePuzzle(columns, rows);
    for (int y = 0; y < rows; ++y) {
        const ExchangeLine& line = lines[static_cast<std::size_t>(4 + y)];
        if (problems.TokenCountFails(line, columns, failure)) {
            return failure;
        }
        for (int x = 0; x < columns; ++x) {
            const std::string_view token = line.tokens[static_cast<std::size_t>(x)];
            ExchangeCell& cell = read.puzzle.at(x, y);
            const int place = x + 1;
            if (x == 0 && y == 0) {
                continue;  // the corner holds nothing
            }
            if (x == 0 || y == 0) {
                int& clue = y == 0 ? cell.down : cell.across;
                if (token != "." &&
                    !problems.ReadClue(token, false, line.number, place, clue, failure)) {
                    return failure;
                }
                continue;
            }
            if (token == ".") {
                continue;
            }
            const std::size_t comma = token.find(',');
            if (comma == std::string_view::npos) {
                return problems.Fail(ExchangeError::kUnknownCharacter, line.number, place, token);
            }
            cell.black = true;
            if (!problems.ReadClue(token.substr(0, comma), false, line.number, place, cell.across,
                                   failure) ||
                !problems.ReadClue(token.substr(comma + 1), false, line.number, place, cell.down,
                                   failure)) {
                return failure;
            }
        }
    }
    // Answers, when the file has them: digits only, everything else leaves the cell empty.
    for (int y = 1; y < rows; ++y) {
        const std::size_t at = static_cast<std::size_t>(4 + rows + y - 1);
        if (at >= lines.size()) {
            break;
        }
        const ExchangeLine& line = lines[at];
        for (int x = 1; x < columns && static_cast<std::size_t>(x - 1) < line.tokens.size(); ++x) {
            const std::string_view token = line.tokens[static_cast<std::size_t>(x - 1)];
            ExchangeCell& cell = read.puzzle.at(x, y);
            if (!cell.black && token.size() == 1 && token[0] >= '1' && token[0] <= '9') {
                cell.digit = token[0] - '0';
            }
        }
    }
    read.ok = true;
    return read;
}

std::string WritePzprv3(const ExchangePuzzle& puzzle) {
    std::string out = "pzprv3\nkakuro\n" + std::to_string(puzzle.rows - 1) + "\n" +
                      std::to_string(puzzle.columns - 1) + "\n";
    // Every token is followed by a space, as the web editor writes them.
    for (int y = 0; y < puzzle.rows; ++y) {
        for (int x = 0; x < puzzle.columns; ++x) {
            const ExchangeCell& cell = puzzle.at(x, y);
            if (x == 0 && y == 0) {
                out += "0";
            } else if (y == 0) {
                out += ClueToken(cell.down);
            } else if (x == 0) {
                out += ClueToken(cell.across);
            } else if (cell.black) {
                out += ClueToken(cell.across) + "," + ClueToken(cell.down);
            } else {
                out += ".";
            }
            out += ' ';
        }
        out += '\n';
    }
    for (int y = 1; y < puzzle.rows; ++y) {
        for (int x = 1; x < puzzle.columns; ++x) {
            const ExchangeCell& cell = puzzle.at(x, y);
            const bool digit = !cell.black && cell.digit >= 1 && cell.digit <= 9;
            out += digit ? std::string(1, static_cast<char>('0' + cell.digit)) : ".";
            out += ' ';
        }
        out += '\n';
    }
    return out;
}

}  // namespace tallix
