// The puzzle: what the .sum file stores, and what the analyser and the status line keep
// between presses. Where the view scrolls and what it has still to lay out live in the view.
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

// Run directions.
constexpr int kAcross = 1;
constexpr int kDown = 2;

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
    std::int8_t clue(int direction) const { return bytes[direction == kAcross ? 1 : 2]; }

    // Solver run records of a black cell: across in bytes 3..5, down in bytes 6..8.
    std::int8_t& remainingSum(int direction) { return bytes[direction == kAcross ? 3 : 6]; }
    std::int8_t& remainingCells(int direction) { return bytes[direction == kAcross ? 4 : 7]; }
    std::int8_t& dirty(int direction) { return bytes[direction == kAcross ? 5 : 8]; }
    std::int8_t remainingSum(int direction) const { return bytes[direction == kAcross ? 3 : 6]; }
    std::int8_t remainingCells(int direction) const { return bytes[direction == kAcross ? 4 : 7]; }
    std::int8_t dirty(int direction) const { return bytes[direction == kAcross ? 5 : 8]; }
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
    std::int8_t status = 0;
    std::int8_t comboImpossible = 0;
    std::int16_t historyCount = 0;
    std::int16_t nonConsecutive = 0;
    std::int16_t sweepChanged = 0;
    std::int16_t trialRounds = 0;
    std::int16_t messageNumber = 0;
    std::int16_t emptyCount = 0;
    std::int16_t errorColumn = 0;
    std::int16_t errorRow = 0;
    std::int16_t errorKind = 0;
    char comboMask[10] = {};
    std::int16_t historyValue[kHistoryCapacity] = {};
    std::int16_t historyColumn[kHistoryCapacity] = {};
    std::int16_t historyRow[kHistoryCapacity] = {};
    Cell grid[kGridColumns][kGridRows] = {};  // [column][row]
    // The entries that undo took back, for redo. They stay in memory: the .sum file never holds
    // them. They are the history slots from historyCount on, redoCount of them, the last one
    // undone first; redoContent[slot] is what the slot's cell held when its entry was undone.
    std::int16_t redoCount = 0;
    std::int8_t redoContent[kHistoryCapacity] = {};

    Cell& cell(int x, int y) { return grid[x][y]; }
    const Cell& cell(int x, int y) const { return grid[x][y]; }
    bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool inGrid(int x, int y) const {
        return x >= 0 && y >= 0 && x < kGridColumns && y < kGridRows;
    }
};

// A new empty board of the current size: border column 0 and row 0 black, the rest white,
// history arrays and comboMask zeroed, nothing to redo, creation mode, paintStage 1,
// selectedNumber 3.
void ClearBoard(Puzzle& state);

// Removes every digit and all solver data but keeps the black cells and their clues; nothing is
// left to redo.
void ResetToStart(Puzzle& state);

}  // namespace tallix
