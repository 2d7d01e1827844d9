// The puzzle: exactly what the .sum file stores, nothing else. The analyser's scratch and results
// are in solver/analyser/Analysis.h, what the view shows beside the puzzle in
// model/play/ViewState.h, and the editor's session (file, variant switch, redo) in
// ui/app/Session.h.
#pragma once

#include <cstdint>

namespace tallix {

constexpr int kGridColumns = 26;  // columns 0..25; column 25 is always black
constexpr int kGridRows = 36;     // rows 0..35; row 35 is always black
constexpr int kMinWidth = 5;
constexpr int kMaxWidth = 25;
constexpr int kMinHeight = 5;
constexpr int kMaxHeight = 35;
constexpr int kHistoryCapacity = 300;
constexpr int kCellBytes = 11;
constexpr int kStoredCellBytes = 10;  // byte 10 is never stored

// Values of Cell::content().
constexpr std::int8_t kEmptyWhite = 0;
constexpr std::int8_t kDigitBase = 20;  // a white cell holding digit d stores d + 20
constexpr std::int8_t kBlack = 50;

// What the board is for; the .sum file stores the value as one byte, and the reader refuses
// any other value.
enum class Mode : std::int8_t {
    Creation = 0,     // building the puzzle
    AnswerStart = 1,  // answering, nothing entered yet
    Answering = 2,
    AutoSolved = 3,  // the analyser has run
};

// The message line's status; the .sum file stores the value as one signed byte, any value
// (a value without a text shows nothing).
enum class Status : std::int8_t {
    None = 0,
    Contradiction = 1,  // the analyser ran into a contradiction, or the board is no puzzle
    Unsolvable = 2,     // beyond the analyser's methods
    Unreadable = 3,     // the last file could not be read
    Analysing = 4,
    SecondSolution = 5,  // the uniqueness check found two solutions
    Refused = 6,         // the placement check refused a digit
    Solved = 7,
};

// Run directions, as the error places and the cell's run records number them.
enum class Direction : std::int8_t {
    Across = 1,  // the cells to the right of the clue cell
    Down = 2,    // the cells below it
};

// Where an error place or a circle sits (the analyser's error kinds): on the white cell, or on
// the across or the down clue of the black cell.
constexpr int kOnCell = 0;
constexpr int kOnAcrossClue = static_cast<int>(Direction::Across);
constexpr int kOnDownClue = static_cast<int>(Direction::Down);

// Eleven signed bytes. Byte 0 says what the cell is; bytes 1..9 are the clues and the run
// records of a black cell, or the nine candidate flags of a white cell.
struct Cell {
    std::int8_t bytes[kCellBytes] = {};

    std::int8_t content() const { return bytes[0]; }
    void setContent(std::int8_t value) { bytes[0] = value; }
    bool isBlack() const { return bytes[0] == kBlack; }
    bool isEmptyWhite() const { return bytes[0] == kEmptyWhite; }
    bool holdsDigit() const { return bytes[0] > kDigitBase && bytes[0] <= kDigitBase + 9; }
    int digit() const { return bytes[0] - kDigitBase; }  // meaningful only when holdsDigit()
    void setDigit(int d) { bytes[0] = static_cast<std::int8_t>(kDigitBase + d); }

    // Black cells.
    std::int8_t acrossClue() const { return bytes[1]; }
    std::int8_t downClue() const { return bytes[2]; }
    void setAcrossClue(std::int8_t clue) { bytes[1] = clue; }
    void setDownClue(std::int8_t clue) { bytes[2] = clue; }
    std::int8_t clue(Direction direction) const {
        return bytes[direction == Direction::Across ? 1 : 2];
    }

    // Solver run records of a black cell: across in bytes 3..5, down in bytes 6..8.
    std::int8_t& remainingSum(Direction direction) {
        return bytes[direction == Direction::Across ? 3 : 6];
    }
    std::int8_t& remainingCells(Direction direction) {
        return bytes[direction == Direction::Across ? 4 : 7];
    }
    std::int8_t& dirty(Direction direction) {
        return bytes[direction == Direction::Across ? 5 : 8];
    }
    std::int8_t remainingSum(Direction direction) const {
        return bytes[direction == Direction::Across ? 3 : 6];
    }
    std::int8_t remainingCells(Direction direction) const {
        return bytes[direction == Direction::Across ? 4 : 7];
    }
    std::int8_t dirty(Direction direction) const {
        return bytes[direction == Direction::Across ? 5 : 8];
    }
    std::int8_t acrossRemainingSum() const { return bytes[3]; }
    std::int8_t acrossRemainingCells() const { return bytes[4]; }
    std::int8_t acrossDirty() const { return bytes[5]; }
    std::int8_t downRemainingSum() const { return bytes[6]; }
    std::int8_t downRemainingCells() const { return bytes[7]; }
    std::int8_t downDirty() const { return bytes[8]; }

    // White cells: flag d (1..9) is 1 when digit d is ruled out.
    std::int8_t excluded(int d) const { return bytes[d]; }
    void setExcluded(int d, std::int8_t flag) { bytes[d] = flag; }
};

struct Puzzle {
    Mode mode = Mode::Creation;
    std::int8_t paintStage = 0;  // 0 rebuild at next paint, 1 fill background first, 2 normal
    std::int8_t width = 10;      // columns including the clue border column 0
    std::int8_t height = 10;     // rows including the clue border row 0
    std::int8_t selectedNumber = 3;
    Status status = Status::None;
    std::int16_t historyCount = 0;
    // The analyser's last combination text: stored in the file, never read back.
    char comboMask[10] = {};
    std::int16_t historyValue[kHistoryCapacity] = {};
    std::int16_t historyColumn[kHistoryCapacity] = {};
    std::int16_t historyRow[kHistoryCapacity] = {};
    Cell grid[kGridColumns][kGridRows] = {};  // [column][row]

    Cell& cell(int x, int y) { return grid[x][y]; }
    const Cell& cell(int x, int y) const { return grid[x][y]; }
    bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool inGrid(int x, int y) const {
        return x >= 0 && y >= 0 && x < kGridColumns && y < kGridRows;
    }
};

}  // namespace tallix
