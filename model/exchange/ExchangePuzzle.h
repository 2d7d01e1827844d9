// A cross-sum puzzle as other tools describe it, apart from any board of this program: the
// readers and writers of the exchange formats meet here, and ExchangeImport.h turns it into a
// Puzzle and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallix {

constexpr int kMaxClue = 45;

struct ExchangeCell {
    bool black = false;
    int across = 0;  // clue of a black cell, 0 = none
    int down = 0;
    int digit = 0;  // entered digit of a white cell, 0 = none
};

struct ExchangePuzzle {
    int columns = 0;                  // with the clue column on the left
    int rows = 0;                     // with the clue row on top
    std::vector<ExchangeCell> cells;  // row by row from the top

    ExchangePuzzle() = default;
    // The border row and column black, every other cell white.
    ExchangePuzzle(int columns, int rows);

    ExchangeCell& at(int x, int y) { return cells[static_cast<std::size_t>(y * columns + x)]; }
    const ExchangeCell& at(int x, int y) const {
        return cells[static_cast<std::size_t>(y * columns + x)];
    }

    // Rows become columns, across clues down clues.
    ExchangePuzzle Turned() const;
};

bool operator==(const ExchangeCell& a, const ExchangeCell& b);
bool operator==(const ExchangePuzzle& a, const ExchangePuzzle& b);

// The formats; a reader of one never guesses another.
enum class ExchangeFormat { kPuzzLinkUrl, kPzprv3, kGridText };

// What makes a text unreadable, with where it is.
enum class ExchangeError {
    kNone,
    kEmpty,             // nothing but white space
    kUnknownFormat,     // none of the three formats
    kWrongGenre,        // another puzzle kind (found)
    kBadSize,           // a size that is no whole number (found)
    kSizeTooSmall,      // a size that leaves no cell inside the clue border (found)
    kSizeTooLarge,      // a size beyond the longest side of any board, turned or not (found)
    kTooLarge,          // fits the board neither as it is nor turned (columns, rows)
    kEndsEarly,         // the text stops before the puzzle is complete
    kUnknownCharacter,  // a character or token the format does not have (found)
    kClueOutOfRange,    // a clue outside 1..45 (found)
    kBeyondBoard,       // a run of white cells past the last cell
    kExtraData,         // something after the complete puzzle (found)
    kTokenCount,        // a line with the wrong number of tokens (expected, count)
    kWhiteInBorder,     // a white cell in the clue row or column
    kAnswerLineShort,   // a pzprv3 answer line cut short (position: first missing item;
                        // expected: items a line holds, count: items found)
    kAnswersEndEarly,   // a pzprv3 answer section with lines missing (line: its last line;
                        // expected: lines it holds, count: lines found)
    kTooLong,           // a text larger than an import takes (expected: the limit in bytes)
};

struct ExchangeProblem {
    ExchangeError code = ExchangeError::kNone;
    ExchangeFormat format = ExchangeFormat::kPuzzLinkUrl;
    int line = 0;       // 1-based line of a file; 0 for a URL or no place
    int position = 0;   // 1-based character of a URL, or token of a file line; 0 for none
    std::string found;  // the text at fault, shortened
    int expected = 0;   // kTokenCount, kAnswer...: items or lines wanted; kTooLarge: columns
    int count = 0;      // kTokenCount, kAnswer...: items or lines seen; kTooLarge: rows
};

struct ExchangeRead {
    bool ok = false;
    ExchangePuzzle puzzle;    // when ok
    ExchangeProblem problem;  // when !ok
};

// Sizes a reader takes: at least one inner cell, and the board holds it as it is or turned.
bool FitsAsIs(int columns, int rows);
bool FitsTurned(int columns, int rows);

// One size of a text format as written: `border` is 1 where the format counts the cells inside
// the clue border (URL, pzprv3) and 0 where it counts the border too (grid text). Ok sets size
// to the written number; a number too long to hold is too large, never cut to another number.
enum class SizeReading { Ok, NotANumber, TooSmall, TooLarge };
SizeReading ReadBoardSize(std::string_view token, int border, int& size);

}  // namespace tallix
