/*
 * Reads and writes kakuro URLs in puzz.link form. After the inner sizes, the body lists inner
 * cells row by row: a letter k..z is a run of 1..16 white cells, '.' is a black cell without
 * clues, and two value characters give a black cell's down and across clues. Next come the down
 * clues of top border cells above a white cell, then the across clues of left border cells beside
 * a white cell. UrlReader keeps offsets into the whole input, so each failure names a 1-based
 * character, and it keeps the last failure in failure_ for the steps that return bool.
 */
#include "model/exchange/PuzzLinkUrl.h"

#include <algorithm>

#include "model/exchange/ExchangeLines.h"

namespace tallix {

namespace {

constexpr char kNoClue = '-';
// 'k'..'z' are 16 letters, so one letter covers at most 16 white cells.
constexpr int kLongestRun = 16;

// The clue of a value character (0 for no clue), or -1 when c is none.
int ClueOf(char c) {
    // Example: '7' gives 7, 'c' gives 12, 'Z' gives 45. '0' gives 0, so it reads as no clue just
    // as '-' does.
    if (c == '-') {
        return 0;
    }
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'j') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 20;
    }
    return -1;
}

// The inverse of ClueOf for 1..45; any other value, 0 included, gives '-'.
char ValueCharacter(int clue) {
    if (clue >= 1 && clue <= 9) {
        return static_cast<char>('0' + clue);
    }
    if (clue >= 10 && clue <= 19) {
        return static_cast<char>('a' + clue - 10);
    }
    if (clue >= 20 && clue <= kMaxClue) {
        return static_cast<char>('A' + clue - 20);
    }
    return kNoClue;
}

class UrlReader {
  public:
    explicit UrlReader(std::string_view text) : text_(text) {}

    ExchangeRead Read() {
        std::string_view rest = WithoutBom(text_);
        rest = Trimmed(rest);
        if (rest.empty()) {
            return Fail(ExchangeError::kEmpty, 0);
        }
        // end_ is the offset just past the trimmed text, where failures for ending early point.
        end_ = Offset(rest) + rest.size();
        // Everything up to the first '?' is skipped, so a bare "kakuro/..." without scheme and
        // host reads as well.
        const std::size_t query = rest.find('?');
        if (query != std::string_view::npos) {
            rest.remove_prefix(query + 1);
        }
        // key=value& parts before the kind.
        for (std::size_t amp = rest.find('&');
             amp != std::string_view::npos && amp < rest.find('/'); amp = rest.find('&')) {
            rest.remove_prefix(amp + 1);
        }
        const std::size_t slash = rest.find('/');
        const std::string_view kind = rest.substr(0, slash);
        const bool ours = kind == "kakuro" || kind == "kakuro_edit" || kind == "kakuro_play";
        // A kakuro kind with no slash after it has no sizes.
        if (ours && slash == std::string_view::npos) {
            return Fail(ExchangeError::kEndsEarly, end_);
        }
        // Text that is no URL at all (a pasted sentence, say) is not named as a puzzle kind.
        if (!ours && (slash == std::string_view::npos || kind.empty() ||
                      kind.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") !=
                          std::string_view::npos)) {
            return Fail(ExchangeError::kUnknownFormat, Offset(rest));
        }
        if (!ours) {
            return Fail(ExchangeError::kWrongGenre, Offset(rest), kind);
        }
        rest.remove_prefix(slash + 1);
        int columns = 0;
        int rows = 0;
        // Columns are read first, then rows, and ReadSize leaves its failure in failure_.
        if (!ReadSize(rest, columns) || !ReadSize(rest, rows)) {
            return failure_;
        }
        // Sizes count inner cells; the border adds one each way.
        if (!FitsAsIs(columns + 1, rows + 1) && !FitsTurned(columns + 1, rows + 1)) {
            ExchangeRead read = Fail(ExchangeError::kTooLarge, sizeAt_);
            read.problem.expected = columns + 1;
            read.problem.count = rows + 1;
            return read;
        }
        // One trailing '/' is dropped, so the slash that the writer may append is not read as part
        // of the body.
        if (!rest.empty() && rest.back() == '/') {
            rest.remove_suffix(1);
        }
        body_ = rest;
        ExchangeRead read;
        read.puzzle = ExchangePuzzle(columns + 1, rows + 1);
        if (!ReadBody(read.puzzle)) {
            return failure_;
        }
        read.ok = true;
        return read;
    }

  private:
    std::size_t Offset(std::string_view part) const {
        // Every view the reader holds is a piece of text_, so a pointer difference gives the
        // offset in the input.
        return static_cast<std::size_t>(part.data() - text_.data());
    }

    ExchangeRead Fail(ExchangeError code, std::size_t offset, std::string_view found = {}) {
        failure_ = ExchangeRead{};
        failure_.problem.code = code;
        failure_.problem.format = ExchangeFormat::kPuzzLinkUrl;
        failure_.problem.position =
            code == ExchangeError::kEmpty ? 0 : static_cast<int>(offset) + 1;
        failure_.problem.found = Shortened(found);
        return failure_;
    }

    bool ReadSize(std::string_view& rest, int& size) {
        const std::size_t slash = rest.find('/');
        const std::string_view token = rest.substr(0, slash);
        // An empty token with no slash means nothing follows the previous slash.
        if (token.empty() && slash == std::string_view::npos) {
            Fail(ExchangeError::kEndsEarly, end_);
            return false;
        }
        // Digits only, counting the cells inside the clue border.
        const bool digits =
            !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos;
        const SizeReading reading =
            digits ? ReadBoardSize(token, 1, size) : SizeReading::NotANumber;
        if (reading != SizeReading::Ok) {
            Fail(reading == SizeReading::TooSmall   ? ExchangeError::kSizeTooSmall
                 : reading == SizeReading::TooLarge ? ExchangeError::kSizeTooLarge
                                                    : ExchangeError::kBadSize,
                 Offset(rest), token);
            return false;
        }
        // Each size must be followed by '/', the rows before the body included.
        if (slash == std::string_view::npos) {
            Fail(ExchangeError::kEndsEarly, end_);
            return false;
        }
        // sizeAt_ keeps where the last size read, the rows, began; a kTooLarge failure points
        // there.
        sizeAt_ = Offset(rest);
        rest.remove_prefix(slash + 1);
        return true;
    }

    // The next character of the body, or false at its end.
    bool Next(char& c) {
        if (at_ >= body_.size()) {
            Fail(ExchangeError::kEndsEarly, end_);
            return false;
        }
        c = body_[at_++];
        return true;
    }

    bool NextClue(int& clue) {
        char c = 0;
        if (!Next(c)) {
            return false;
        }
        clue = ClueOf(c);
        if (clue < 0) {
            // at_ - 1 is the character just read.
            FailAtCharacter(at_ - 1);
            return false;
        }
        return true;
    }

    void FailAtCharacter(std::size_t index) {
        const unsigned char c = static_cast<unsigned char>(body_[index]);
        std::string shown(1, static_cast<char>(c));
        // Space, control bytes, DEL and non-ASCII bytes are shown in hex; a space appears as
        // "0x20", so such a byte stays visible and no partial UTF-8 enters the message.
        if (c < 0x21 || c >= 0x7F) {
            static const char kHex[] = "0123456789ABCDEF";
            shown = std::string("0x") + kHex[c >> 4] + kHex[c & 15];
        }
        Fail(ExchangeError::kUnknownCharacter, Offset(body_) + index);
        // found is set after Fail, replacing the empty text that Fail stored.
        failure_.problem.found = shown;
    }

    bool ReadBody(ExchangePuzzle& puzzle) {
        // index counts inner cells in reading order, and cellAt maps it to (1 + i mod width, 1 + i
        // div width). Example: with 4 inner columns, i = 5 maps to (2, 2).
        const int inner = (puzzle.columns - 1) * (puzzle.rows - 1);
        int index = 0;
        auto cellAt = [&](int i) -> ExchangeCell& {
            return puzzle.at(1 + i % (puzzle.columns - 1), 1 + i / (puzzle.columns - 1));
        };
        while (index < inner) {
            char c = 0;
            if (!Next(c)) {
                return false;
            }
            // 'k' skips one white cell and 'z' sixteen. Those cells are already white from the
            // constructor, so only index moves; a run may end exactly at inner but not past it.
            if (c >= 'k' && c <= 'z') {
                index += c - 'k' + 1;
                if (index > inner) {
                    Fail(ExchangeError::kBeyondBoard, Offset(body_) + at_ - 1);
                    return false;
                }
                continue;
            }
            ExchangeCell& cell = cellAt(index++);
            cell.black = true;
            if (c == '.') {
                continue;
            }
            // Any character other than '.' is a down clue, so at_ steps back for NextClue to read
            // it again, and the across clue follows.
            --at_;
            if (!NextClue(cell.down) || !NextClue(cell.across)) {
                return false;
            }
        }
        // Border clues are present only where the first inner cell is white, so only those are
        // read: top border left to right, then left border top to bottom.
        for (int x = 1; x < puzzle.columns; ++x) {
            if (!puzzle.at(x, 1).black && !NextClue(puzzle.at(x, 0).down)) {
                return false;
            }
        }
        for (int y = 1; y < puzzle.rows; ++y) {
            if (!puzzle.at(1, y).black && !NextClue(puzzle.at(0, y).across)) {
                return false;
            }
        }
        // Any bytes left over are quoted as extra data.
        if (at_ < body_.size()) {
            Fail(ExchangeError::kExtraData, Offset(body_) + at_, body_.substr(at_));
            return false;
        }
        return true;
    }

    std::string_view text_;
    std::string_view body_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::size_t sizeAt_ = 0;
    ExchangeRead failure_;
};

}  // namespace

ExchangeRead ReadPuzzLinkUrl(std::string_view text) {
    return UrlReader(text).Read();
}

std::string WritePuzzLinkUrl(const ExchangePuzzle& puzzle) {
    std::string body;
    int whites = 0;
    // flush writes the pending white run as one letter; 3 whites give 'm'.
    auto flush = [&] {
        if (whites > 0) {
            body += static_cast<char>('k' + whites - 1);
            whites = 0;
        }
    };
    for (int y = 1; y < puzzle.rows; ++y) {
        for (int x = 1; x < puzzle.columns; ++x) {
            const ExchangeCell& cell = puzzle.at(x, y);
            if (!cell.black) {
                // A run is flushed on reaching 16, so a longer run splits: 20 whites give 'z' then
                // 'n'.
                if (++whites == kLongestRun) {
                    flush();
                }
                continue;
            }
            // White runs carry across row ends, since the cells are in reading order; only a black
            // cell or the end of the cells flushes them.
            flush();
            const char down = ValueCharacter(cell.down);
            const char across = ValueCharacter(cell.across);
            // A black cell without a clue in 1..45 collapses to '.', which the reader takes as a
            // black cell with no clues.
            if (down == kNoClue && across == kNoClue) {
                body += '.';
            } else {
                body += down;
                body += across;
            }
        }
    }
    flush();
    for (int x = 1; x < puzzle.columns; ++x) {
        if (puzzle.rows > 1 && !puzzle.at(x, 1).black) {
            body += ValueCharacter(puzzle.at(x, 0).down);
        }
    }
    for (int y = 1; y < puzzle.rows; ++y) {
        if (puzzle.columns > 1 && !puzzle.at(1, y).black) {
            body += ValueCharacter(puzzle.at(0, y).across);
        }
    }
    // The sizes are written without the border, as the reader expects.
    std::string url = "https://puzz.link/p?kakuro/" + std::to_string(puzzle.columns - 1) + "/" +
                      std::to_string(puzzle.rows - 1) + "/" + body;
    // Readers drop one trailing `/`, so a body that ends in `-` or `.` keeps its last character.
    const char last = url.back();
    const bool alphanumeric = (last >= '0' && last <= '9') || (last >= 'a' && last <= 'z') ||
                              (last >= 'A' && last <= 'Z');
    if (!alphanumeric) {
        url += '/';
    }
    return url;
}

std::string UrlOfUrlFile(std::string_view text) {
    // Returns the text after the first "URL=" at the start of a line, up to that line's end; a
    // text without one is returned whole. A CR LF pair gives an empty segment between them, which
    // is simply passed over.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (text.compare(start, 4, "URL=") == 0) {
            return std::string(text.substr(start + 4, end - start - 4));
        }
        start = end + 1;
    }
    return std::string(text);
}

}  // namespace tallix
