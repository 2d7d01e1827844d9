// A cross-sum puzzle as other tools describe it, apart from any board of this program: the
// readers and writers of the exchange formats meet here, and ExchangeImport.h turns it into a
// Puzzle and back.
#pragma once

#include <string>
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
    kBadSize,           // a size that is no whole number of at least one inner cell (found)
    kTooLarge,          // fits the board neither as it is nor turned (columns, rows)
    kEndsEarly,         // the text stops before the puzzle is complete
    kUnknownCharacter,  // a character or token the format does not have (found)
    kClueOutOfRange,    // a clue outside 1..45 (found)
    kBeyondBoard,       // a run of white cells past the last cell
    kExtraData,         // something after the complete puzzle (found)
    kTokenCount,        // a line with the wrong number of tokens (expected, count)
    kWhiteInBorder,     // a white cell in the clue row or column
};

struct ExchangeProblem {
    ExchangeError code = ExchangeError::kNone;
    ExchangeFormat format = ExchangeFormat::kPuzzLinkUrl;
    int line = 0;       // 1-based line of a file; 0 for a URL or no place
    int position = 0;   // 1-based character of a URL, or token of a file line; 0 for none
    std::string found;  // the text at fault, shortened
    int expected = 0;   // kTokenCount: tokens wanted; kTooLarge: columns
    int count = 0;      // kTokenCount: tokens seen; kTooLarge: rows
};

// The problem as one Japanese sentence (UTF-8), naming the format and the place.
std::string ExchangeProblemText(const ExchangeProblem& problem);

struct ExchangeRead {
    bool ok = false;
    ExchangePuzzle puzzle;    // when ok
    ExchangeProblem problem;  // when !ok
};

// Sizes a reader takes: at least one inner cell, and the board holds it as it is or turned.
bool FitsAsIs(int columns, int rows);
bool FitsTurned(int columns, int rows);

}  // namespace tallix
