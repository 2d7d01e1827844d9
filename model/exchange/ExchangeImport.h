// Puzzles between the exchange formats and the program's board. An import builds a new
// Puzzle the way a good .sum load leaves one (creation mode, repainted from the start; the
// caller has the window sized for it); the caller swaps it in only when the import succeeded, so a
// failed import never touches the puzzle on screen. Messages are UTF-8 Japanese, built from the
// structured codes by ExchangeProblemText and ExchangeNoticeText.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/board/Puzzle.h"
#include "model/exchange/ExchangePuzzle.h"

namespace tallix {

// Something an import changed or could not check, told to the user beside the new board.
enum class ExchangeNoticeKind {
    Turned,          // rows and columns, across and down swapped to fit (columns, rows: new size)
    PlacedInCorner,  // smaller than 4 x 4 inner cells: top-left of a bigger board, rest black
    RunWithoutClue,  // the first run without a clue: its black cell (x, y) and direction
};

struct ExchangeNotice {
    ExchangeNoticeKind kind = ExchangeNoticeKind::Turned;
    int columns = 0;
    int rows = 0;
    int x = 0;  // board column of the black cell before the run (0 = border)
    int y = 0;
    Direction direction = Direction::Across;
};

struct ExchangeImport {
    bool ok = false;
    std::unique_ptr<Puzzle> state;        // when ok: the new puzzle, ready to replace the old
    ExchangeProblem problem;              // when !ok
    std::vector<ExchangeNotice> notices;  // when ok, in the order above

    // The problem text when !ok, else the notices' texts one per line ("" when none).
    std::string MessageText() const;
};

// The format of a text: pzprv3 when it starts with "pzprv3", grid text when its first line is
// two numbers, else a URL. Nothing for an empty text.
std::optional<ExchangeFormat> DetectExchangeFormat(std::string_view text);

// Reads text in the given format, or in the detected one.
ExchangeRead ReadExchange(std::string_view text, std::optional<ExchangeFormat> format = {});
std::string WriteExchange(const ExchangePuzzle& puzzle, ExchangeFormat format);

// The board's puzzle: black cells with their clues, white cells with their entered digits.
ExchangePuzzle ExchangeFromState(const Puzzle& puzzle);

// A new state for the puzzle, starting from current for what a .sum file does not carry (as a
// load does). Turns a puzzle that fits only turned, places a small one in the corner of a
// 5-wide or 5-high board, and names the first run without a clue; refuses one that fits
// neither way or holds a clue outside 1..45.
ExchangeImport ImportExchange(const ExchangePuzzle& puzzle, const Puzzle& current);

// The largest text an import takes, from a file, the clipboard or the command line: far more
// than the largest board needs in any of the formats. A larger text is refused as a whole
// (kTooLong), never read in part.
constexpr std::size_t kExchangeTextLimit = std::size_t{1} << 20;

// Read and import in one step, for the editor's open and paste and the command line; a text
// over kExchangeTextLimit is refused.
ExchangeImport ImportExchangeText(std::string_view text, const Puzzle& current,
                                  std::optional<ExchangeFormat> format = {});

// The board's puzzle written in a format.
std::string ExportExchangeText(const Puzzle& puzzle, ExchangeFormat format);

}  // namespace tallix
