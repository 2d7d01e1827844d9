/*
 * Converts between the board record and the exchange formats: puzz.link URL, pzprv3 and grid text.
 * On import, text goes through ReadExchange into an ExchangePuzzle, detecting the format when none
 * is given. ImportExchange then checks the size and clues, turns a board that fits only turned,
 * and pads it to the minimum size. It notes what it changed or found, and builds the new state
 * through the .sum reader. On export, ExchangeFromState and WriteExchange go the other way. A
 * refusal carries an ExchangeError code with fields for its message; a success carries notices.
 */
#include "model/exchange/ExchangeImport.h"

#include <algorithm>

#include "model/exchange/ExchangeLines.h"
#include "model/exchange/ExchangeMessages.h"
#include "model/exchange/GridText.h"
#include "model/exchange/PuzzLinkUrl.h"
#include "model/exchange/Pzprv3File.h"
#include "model/files/SumFile.h"
#include "model/play/BoardOperations.h"

namespace tallix {

namespace {

// Zero passes as well: it is the no-clue value that FirstRunWithoutClue tests for.
bool ClueInRange(int clue) {
    return clue >= 0 && clue <= kMaxClue;
}

// Only the error code is set; callers add expected, count or found where the message needs them.
ExchangeImport Refused(ExchangeError code) {
    ExchangeImport result;
    result.problem.code = code;
    return result;
}

// The first run of white cells whose black cell has no clue for it, scanning the board column
// by column from the left, rows from the top, across before down (the analyser's order).
std::optional<ExchangeNotice> FirstRunWithoutClue(const ExchangePuzzle& p) {
    for (int x = 0; x < p.columns; ++x) {
        for (int y = 0; y < p.rows; ++y) {
            const ExchangeCell& cell = p.at(x, y);
            if (!cell.black) {
                continue;
            }
            // The notice is filled before the checks so that either direction can return it. It is
            // dropped when the black cell has clues for both of its runs.
            ExchangeNotice notice;
            notice.kind = ExchangeNoticeKind::RunWithoutClue;
            notice.x = x;
            notice.y = y;
            // A run exists only when the next cell is white. Across is tested first, so a black
            // cell missing both clues reports its across run.
            if (x + 1 < p.columns && !p.at(x + 1, y).black && cell.across == 0) {
                notice.direction = Direction::Across;
                return notice;
            }
            if (y + 1 < p.rows && !p.at(x, y + 1).black && cell.down == 0) {
                notice.direction = Direction::Down;
                return notice;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// A refusal gives its one problem text. A success joins its notices one per line, giving an empty
// text when there are none.
std::string ExchangeImport::MessageText() const {
    if (!ok) {
        return ExchangeProblemText(problem);
    }
    std::string text;
    for (const ExchangeNotice& notice : notices) {
        text += (text.empty() ? "" : "\n") + ExchangeNoticeText(notice);
    }
    return text;
}

std::optional<ExchangeFormat> DetectExchangeFormat(std::string_view text) {
    // A byte-order mark and surrounding whitespace are ignored. Empty text gives no format, which
    // ReadExchange turns into kEmpty.
    text = Trimmed(WithoutBom(text));
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.substr(0, 6) == "pzprv3") {
        return ExchangeFormat::kPzprv3;
    }
    // Two whole numbers, of any length: a size too large to read is still grid text's size.
    const auto whole = [](std::string_view token) {
        const std::string_view digits = !token.empty() && token[0] == '-' ? token.substr(1) : token;
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Only the first line is split into tokens. For example "12 10" and "-3 7" are grid text,
    // while "12 x" or a lone number fall through.
    const std::vector<ExchangeLine> lines = TokenLines(text.substr(0, text.find_first_of("\r\n")));
    if (!lines.empty() && lines[0].tokens.size() == 2 && whole(lines[0].tokens[0]) &&
        whole(lines[0].tokens[1])) {
        return ExchangeFormat::kGridText;
    }
    // Anything else is taken as a puzz.link URL, and its reader reports what is wrong with it.
    return ExchangeFormat::kPuzzLinkUrl;
}

ExchangeRead ReadExchange(std::string_view text, std::optional<ExchangeFormat> format) {
    // Detection runs here too for direct callers; a format still missing afterwards means the text
    // was empty.
    if (!format) {
        format = DetectExchangeFormat(text);
    }
    if (!format) {
        ExchangeRead read;
        read.problem.code = ExchangeError::kEmpty;
        return read;
    }
    switch (*format) {
        case ExchangeFormat::kPuzzLinkUrl:
            return ReadPuzzLinkUrl(text);
        case ExchangeFormat::kPzprv3:
            return ReadPzprv3(text);
        case ExchangeFormat::kGridText:
            return ReadGridText(text);
    }
    // Reached only for a value outside the named enumerators.
    return ExchangeRead{};
}

std::string WriteExchange(const ExchangePuzzle& puzzle, ExchangeFormat format) {
    switch (format) {
        case ExchangeFormat::kPuzzLinkUrl:
            return WritePuzzLinkUrl(puzzle);
        case ExchangeFormat::kPzprv3:
            return WritePzprv3(puzzle);
        case ExchangeFormat::kGridText:
            return WriteGridText(puzzle);
    }
    return "";
}

ExchangePuzzle ExchangeFromState(const Puzzle& puzzle) {
    // The stored size is clamped so the loops stay inside the grid arrays. For example, a width of
    // 40 reads 26 columns and a width of 0 reads one.
    const int width = std::clamp<int>(puzzle.width, 1, kGridColumns);
    const int height = std::clamp<int>(puzzle.height, 1, kGridRows);
    ExchangePuzzle exchange(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Cell& cell = puzzle.cell(x, y);
            ExchangeCell& out = exchange.at(x, y);
            out = ExchangeCell{};
            out.black = cell.isBlack();
            if (out.black) {
                // Clues outside 1..kMaxClue are written as 0, meaning no clue. White cells carry a
                // digit only when holdsDigit holds; other white cells keep the default.
                out.across =
                    cell.acrossClue() >= 1 && cell.acrossClue() <= kMaxClue ? cell.acrossClue() : 0;
                out.down =
                    cell.downClue() >= 1 && cell.downClue() <= kMaxClue ? cell.downClue() : 0;
            } else if (cell.holdsDigit()) {
                out.digit = cell.digit();
            }
        }
    }
    return exchange;
}

ExchangeImport ImportExchange(const ExchangePuzzle& given, const Puzzle& current) {
    // Refuses boards under 2 x 2, and cell lists whose length disagrees with columns times rows.
    if (given.columns < 2 || given.rows < 2 ||
        given.cells.size() != static_cast<std::size_t>(given.columns * given.rows)) {
        return Refused(ExchangeError::kBadSize);
    }
    ExchangeImport result;
    // A turn is tried only when the board does not fit as it is. The kTooLarge refusal reports the
    // given size, columns as expected and rows as count.
    const bool turn = !FitsAsIs(given.columns, given.rows);
    if (turn && !FitsTurned(given.columns, given.rows)) {
        result.problem.code = ExchangeError::kTooLarge;
        result.problem.expected = given.columns;
        result.problem.count = given.rows;
        return result;
    }
    const ExchangePuzzle puzzle = turn ? given.Turned() : given;
    for (int y = 0; y < puzzle.rows; ++y) {
        for (int x = 0; x < puzzle.columns; ++x) {
            const ExchangeCell& cell = puzzle.at(x, y);
            // found names the offending clue; when both are out of range, the across clue is
            // named.
            if (!ClueInRange(cell.across) || !ClueInRange(cell.down)) {
                result.problem.code = ExchangeError::kClueOutOfRange;
                result.problem.found =
                    std::to_string(ClueInRange(cell.across) ? cell.down : cell.across);
                return result;
            }
            // Column 0 and row 0 are the clue border and must be black. The check runs on the
            // board after any turn.
            if (!cell.black && (x == 0 || y == 0)) {
                return Refused(ExchangeError::kWhiteInBorder);
            }
        }
    }

    // The board: at least 5 x 5 with the border; cells past the puzzle stay black.
    ExchangePuzzle board(std::max(puzzle.columns, kMinWidth), std::max(puzzle.rows, kMinHeight));
    // Every cell starts black, so the padding beyond the given puzzle stays black. For example, a
    // 3 x 4 puzzle fills the top-left of a 5 x 5 board and adds a PlacedInCorner notice.
    for (ExchangeCell& cell : board.cells) {
        cell.black = true;
    }
    for (int y = 0; y < puzzle.rows; ++y) {
        for (int x = 0; x < puzzle.columns; ++x) {
            board.at(x, y) = puzzle.at(x, y);
        }
    }
    if (turn) {
        // The notice carries the board's size after the turn.
        result.notices.push_back({ExchangeNoticeKind::Turned, board.columns, board.rows});
    }
    if (board.columns != puzzle.columns || board.rows != puzzle.rows) {
        result.notices.push_back({ExchangeNoticeKind::PlacedInCorner, board.columns, board.rows});
    }
    // Only the first clueless run is reported, searched on the padded board in the analyser's
    // order.
    if (const auto run = FirstRunWithoutClue(board)) {
        result.notices.push_back(*run);
    }

    // Built on a fresh record and taken in through the .sum reader, so the new state is what a
    // load of the same puzzle would give.
    auto built = std::make_unique<Puzzle>();
    built->width = static_cast<std::int8_t>(board.columns);
    built->height = static_cast<std::int8_t>(board.rows);
    ClearBoard(*built);
    for (int y = 0; y < board.rows; ++y) {
        for (int x = 0; x < board.columns; ++x) {
            const ExchangeCell& from = board.at(x, y);
            Cell& cell = built->cell(x, y);
            if (from.black) {
                cell.setContent(kBlack);
                cell.setAcrossClue(static_cast<std::int8_t>(from.across));
                cell.setDownClue(static_cast<std::int8_t>(from.down));
            } else if (from.digit >= 1 && from.digit <= 9) {
                cell.setDigit(from.digit);
            } else {
                cell.setContent(kEmptyWhite);
            }
        }
    }
    // The load goes into a copy of current, so current itself is never changed, even by a failed
    // load.
    result.state = std::make_unique<Puzzle>(current);
    const FileResult load = ReadSumFile(*result.state, SumFileBytes(*built), "import");
    if (!load.ok) {
        // Cannot happen for a board built above; refuse rather than hand over a half state.
        result.state.reset();
        // Notices are cleared so that a refusal carries none of the success notes.
        result.notices.clear();
        result.problem.code = ExchangeError::kBadSize;
        return result;
    }
    result.ok = true;
    return result;
}

ExchangeImport ImportExchangeText(std::string_view text, const Puzzle& current,
                                  std::optional<ExchangeFormat> format) {
    // Length is checked before any detection or parsing; expected carries the limit for the
    // message.
    if (text.size() > kExchangeTextLimit) {
        ExchangeImport result = Refused(ExchangeError::kTooLong);
        result.problem.expected = static_cast<int>(kExchangeTextLimit);
        return result;
    }
    if (!format) {
        format = DetectExchangeFormat(text);
    }
    ExchangeRead read = ReadExchange(text, format);
    if (!read.ok) {
        ExchangeImport result;
        result.problem = read.problem;
        return result;
    }
    ExchangeImport result = ImportExchange(read.puzzle, current);
    // A refusal from ImportExchange is tagged with the format the text was read as, whenever a
    // format is known.
    if (!result.ok && format) {
        result.problem.format = *format;
    }
    return result;
}

std::string ExportExchangeText(const Puzzle& puzzle, ExchangeFormat format) {
    // Every export passes through ExchangeFromState, so its clamped size and dropped out-of-range
    // clues apply to all three formats.
    return WriteExchange(ExchangeFromState(puzzle), format);
}

}  // namespace tallix
