#include "model/exchange/Pzprv3File.h"

#include "model/exchange/ExchangeLines.h"
#include "model/exchange/ExchangeTextReading.h"

namespace tallix {

namespace {

bool IsHeader(std::string_view token) {
    // "pzprv3" and its later revisions "pzprv3.1" and so on.
    return token == "pzprv3" || token.substr(0, 7) == "pzprv3.";
}

// What the web editor may write after the board: `history:{...}`, `info:{...}` and the like, a
// name and a colon. Such a line ends the answer section (or stands where it would begin).
bool StartsTrailer(std::string_view token) {
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return token.front() == '{';
    }
    for (char c : token.substr(0, colon)) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) {
            return false;
        }
    }
    return true;
}

std::string ClueToken(int clue) {
    return clue >= 1 && clue <= kMaxClue ? std::to_string(clue) : "-1";
}

// The header lines: the format, the genre and the sizes, which count the cells inside the clue
// border. Gives the board's columns and rows with the border, or the failure.
bool ReadPzprv3Header(const std::vector<ExchangeLine>& lines, const LineProblems& problems,
                      int& columns, int& rows, ExchangeRead& failure) {
    if (lines[0].tokens.size() != 1 || !IsHeader(lines[0].tokens[0])) {
        failure = problems.Fail(ExchangeError::kUnknownFormat, lines[0].number);
        return false;
    }
    if (lines.size() < 2) {
        failure = problems.Fail(ExchangeError::kEndsEarly, lines[0].number);
        return false;
    }
    if (lines[1].tokens.size() != 1 || lines[1].tokens[0] != "kakuro") {
        failure = problems.Fail(ExchangeError::kWrongGenre, lines[1].number, 0, lines[1].tokens[0]);
        return false;
    }
    int sizes[2] = {0, 0};  // inner rows, inner columns
    for (int i = 0; i < 2; ++i) {
        const std::size_t at = static_cast<std::size_t>(2 + i);
        if (lines.size() <= at) {
            failure = problems.Fail(ExchangeError::kEndsEarly, lines.back().number);
            return false;
        }
        const ExchangeLine& line = lines[at];
        if (line.tokens.size() != 1) {
            failure = problems.Fail(ExchangeError::kBadSize, line.number, 1, line.tokens[0]);
            return false;
        }
        if (!problems.ReadSize(line.tokens[0], 1, line.number, 1, sizes[i], failure)) {
            return false;
        }
    }
    columns = sizes[1] + 1;
    rows = sizes[0] + 1;
    return !problems.SizeFails(columns, rows, lines[2].number, failure);
}

// The board lines from line 4 on: "." an empty white cell (or no clue on the border), else a
// black cell's clues.
bool ReadPzprv3Board(const std::vector<ExchangeLine>& lines, const LineProblems& problems,
                     ExchangePuzzle& puzzle, ExchangeRead& failure) {
    const auto readCell = [&](std::string_view token, int x, int y, int line, ExchangeRead& fails) {
        ExchangeCell& cell = puzzle.at(x, y);
        const int place = x + 1;
        if (x == 0 && y == 0) {
            return true;  // the corner holds nothing
        }
        if (x == 0 || y == 0) {
            int& clue = y == 0 ? cell.down : cell.across;
            return token == "." || problems.ReadClue(token, false, line, place, clue, fails);
        }
        if (token == ".") {
            return true;
        }
        cell.black = true;
        return problems.ReadCluePair(token, false, line, place, cell.across, cell.down, fails);
    };
    return problems.ReadRows(lines, 4, puzzle.columns, puzzle.rows, readCell, failure);
}

// Answers, when the file has them: one line per inner row, one item per inner cell; digits
// become entered digits, anything else leaves the cell empty. A section that is there must be
// whole: a cut file would otherwise lose answers without a word.
bool ReadPzprv3Answers(const std::vector<ExchangeLine>& lines, const LineProblems& problems,
                       ExchangePuzzle& puzzle, ExchangeRead& failure) {
    const int columns = puzzle.columns;
    const int rows = puzzle.rows;
    const std::size_t first = static_cast<std::size_t>(4 + rows);
    const std::size_t wanted = static_cast<std::size_t>(rows - 1);
    std::size_t found = 0;
    while (found < wanted && first + found < lines.size() &&
           !StartsTrailer(lines[first + found].tokens[0])) {
        ++found;
    }
    for (std::size_t i = 0; i < found; ++i) {
        const ExchangeLine& line = lines[first + i];
        const std::size_t items = line.tokens.size();
        if (items < static_cast<std::size_t>(columns - 1)) {
            failure = problems.Fail(ExchangeError::kAnswerLineShort, line.number,
                                    static_cast<int>(items) + 1);
            failure.problem.expected = columns - 1;
            failure.problem.count = static_cast<int>(items);
            return false;
        }
        if (problems.TokenCountFails(line, columns - 1, failure)) {
            return false;
        }
        const int y = static_cast<int>(i) + 1;
        for (int x = 1; x < columns; ++x) {
            const std::string_view token = line.tokens[static_cast<std::size_t>(x - 1)];
            ExchangeCell& cell = puzzle.at(x, y);
            if (!cell.black && token.size() == 1 && token[0] >= '1' && token[0] <= '9') {
                cell.digit = token[0] - '0';
            }
        }
    }
    if (found > 0 && found < wanted) {
        failure = problems.Fail(ExchangeError::kAnswersEndEarly, lines[first + found - 1].number);
        failure.problem.expected = static_cast<int>(wanted);
        failure.problem.count = static_cast<int>(found);
        return false;
    }
    return true;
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
    ExchangeRead failure;
    int columns = 0;
    int rows = 0;
    if (!ReadPzprv3Header(lines, problems, columns, rows, failure)) {
        return failure;
    }
    if (lines.size() < static_cast<std::size_t>(4 + rows)) {
        return problems.Fail(ExchangeError::kEndsEarly, lines.back().number);
    }
    ExchangeRead read;
    read.puzzle = ExchangePuzzle(columns, rows);
    if (!ReadPzprv3Board(lines, problems, read.puzzle, failure) ||
        !ReadPzprv3Answers(lines, problems, read.puzzle, failure)) {
        return failure;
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
