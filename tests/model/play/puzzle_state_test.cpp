/*
 * Tests the board operations that reset a Puzzle and the status strings shown with it. ClearBoard
 * is checked to rebuild a board of empty white cells inside a black frame while keeping the size
 * and the history count. ResetToStart is checked to wipe entries and run records but keep the
 * clues. Status texts are pinned by their Shift_JIS byte lengths and their fill, and StarString by
 * the rounds where the star count changes. Every test builds its own Puzzle, so nothing carries
 * over from one test to the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/board/Puzzle.h"
#include "model/board/StatusText.h"
#include "model/play/BoardOperations.h"
#include "support/ShiftJis.h"

namespace tallix::test {
namespace {

// Scans the whole grid rather than just width by height, so a white cell left beyond the board
// would raise the count.
int CountWhite(const Puzzle& puzzle) {
    int white = 0;
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            white += puzzle.grid[x][y].isEmptyWhite() ? 1 : 0;
        }
    }
    return white;
}

TEST(ClearBoard, MakesEmptyBoardAndLeavesSizeAndHistoryCount) {
    Puzzle puzzle;
    // A 5 by 5 board leaves columns and rows 1 to 4 white, which is 16 cells. Column 0 and row 0
    // form the clue border, and everything from 5 on is black.
    puzzle.width = 5;
    puzzle.height = 5;
    // These fields hold values other than the defaults, so the checks below show which fields
    // ClearBoard resets and which it keeps.
    puzzle.historyCount = 17;
    puzzle.mode = Mode::Answering;
    puzzle.status = Status::Refused;
    puzzle.selectedNumber = 9;
    puzzle.grid[2][2].bytes[4] = 1;
    puzzle.grid[20][30].bytes[10] = 8;  // outside the board, the unstored byte
    // History entries are zeroed even though historyCount itself survives.
    puzzle.historyValue[5] = 3;
    puzzle.historyColumn[299] = 4;
    puzzle.historyRow[0] = 2;
    std::memcpy(puzzle.comboMask, "9001111111", 10);
    ClearBoard(puzzle);
    EXPECT_EQ(CountWhite(puzzle), 16);
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            const Cell& cell = puzzle.grid[x][y];
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            EXPECT_EQ(cell.content(), inside ? kEmptyWhite : kBlack) << x << "," << y;
            for (int b = 1; b < kCellBytes; ++b) {
                EXPECT_EQ(cell.bytes[b], 0);
            }
        }
    }
    EXPECT_EQ(puzzle.historyCount, 17);
    EXPECT_EQ(puzzle.historyValue[5], 0);
    EXPECT_EQ(puzzle.historyColumn[299], 0);
    EXPECT_EQ(puzzle.historyRow[0], 0);
    const char noMask[10] = {};
    EXPECT_EQ(std::memcmp(puzzle.comboMask, noMask, 10), 0);
    EXPECT_EQ(puzzle.width, 5);
    EXPECT_EQ(puzzle.height, 5);
    EXPECT_EQ(puzzle.mode, Mode::Creation);
    EXPECT_EQ(puzzle.status, Status::None);
    // ClearBoard sets paintStage and selectedNumber to fixed values whatever they held before, so
    // the selected number 9 becomes 3.
    EXPECT_EQ(puzzle.paintStage, 1);
    EXPECT_EQ(puzzle.selectedNumber, 3);
}

TEST(ResetToStart, KeepsCluesAndEmptiesWhiteCells) {
    Puzzle puzzle;
    ClearBoard(puzzle);
    puzzle.grid[0][1].setAcrossClue(12);
    puzzle.grid[0][1].setDownClue(7);
    for (int b = 3; b <= 9; ++b) {
        puzzle.grid[0][1].bytes[b] = static_cast<std::int8_t>(b);  // run records, byte 9
    }
    puzzle.grid[1][1].setDigit(4);
    for (int d = 1; d <= 9; ++d) {
        puzzle.grid[1][1].setExcluded(d, 1);
    }
    puzzle.grid[2][1].setExcluded(3, 1);
    puzzle.grid[2][1].bytes[10] = 9;
    // Byte 10 is set on the clue cell too, to show that ResetToStart leaves it alone on black
    // cells as well as white ones.
    puzzle.grid[0][1].bytes[10] = 3;
    puzzle.status = Status::Solved;
    puzzle.selectedNumber = 6;
    puzzle.mode = Mode::AutoSolved;
    puzzle.historyCount = 12;
    ResetToStart(puzzle);
    EXPECT_EQ(puzzle.grid[0][1].acrossClue(), 12);
    EXPECT_EQ(puzzle.grid[0][1].downClue(), 7);
    for (int b = 3; b <= 9; ++b) {
        EXPECT_EQ(puzzle.grid[0][1].bytes[b], 0) << "byte " << b;
    }
    EXPECT_EQ(puzzle.grid[0][1].bytes[10], 3);
    EXPECT_TRUE(puzzle.grid[1][1].isEmptyWhite());
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(puzzle.grid[1][1].excluded(d), 0);
    }
    EXPECT_EQ(puzzle.grid[2][1].excluded(3), 0);
    EXPECT_EQ(puzzle.grid[2][1].bytes[10], 9);  // byte 10 is left to the caller
    // The last cell of the grid, far outside the board, stays black.
    EXPECT_TRUE(puzzle.grid[25][35].isBlack());
    EXPECT_EQ(puzzle.status, Status::None);
    EXPECT_EQ(puzzle.selectedNumber, 6);
    EXPECT_EQ(puzzle.mode, Mode::AutoSolved);  // the mode and the history are the caller's
    EXPECT_EQ(puzzle.historyCount, 12);
}

TEST(StatusText, ShiftJisLengthsIncludeTheirPadding) {
    const int expected[] = {42, 41, 40, 41, 36, 54, 42, 50};
    for (int code = 0; code <= 7; ++code) {
        const auto bytes = ShiftJis(StatusText(static_cast<Status>(code)));
        // ASSERT ends the test before a failed encoding is dereferenced.
        ASSERT_TRUE(bytes) << "status " << code;
        EXPECT_EQ(bytes->size(), expected[code]) << "status " << code;
    }
    EXPECT_EQ(StatusText(static_cast<Status>(8)), nullptr);
    EXPECT_EQ(StatusText(static_cast<Status>(-1)), nullptr);
    // value_or("") turns a failed encoding into size 0, so the check fails instead of the call
    // throwing.
    EXPECT_EQ(ShiftJis(NonConsecutiveLabel(true)).value_or("").size(), 25u);
    EXPECT_EQ(ShiftJis(NonConsecutiveLabel(false)).value_or("").size(), 25u);
    // Two texts mix ASCII and full-width spaces in their fill.
    const std::string mixedFill = "  　　　　　　 ";
    for (const int code : {1, 3}) {
        const std::string text = StatusText(static_cast<Status>(code));
        EXPECT_EQ(text.substr(text.size() - mixedFill.size()), mixedFill) << "status " << code;
    }
    // Each full-width space takes two bytes in Shift_JIS, so this blank text accounts for the 42
    // bytes expected for code 0.
    EXPECT_STREQ(StatusText(Status::None), "　　　　　　　　　　　　　　　　　　　　　");
}

TEST(StatusText, StarsFollowTrialRounds) {
    const struct {
        std::int16_t rounds;
        const char* stars;
    } cases[] = {{-5, "★☆☆☆☆"}, {0, "★☆☆☆☆"},  {5, "★☆☆☆☆"},  {6, "★★☆☆☆"},    {11, "★★☆☆☆"},
                 {12, "★★★☆☆"}, {23, "★★★★☆"}, {24, "★★★★★"}, {32767, "★★★★★"}};
    // Negative rounds still give one star, and the count stops at five. For example, 5 gives one
    // star, 6 two, 12 three, 23 four, and 24 and above five.
    for (const auto& c : cases) {
        EXPECT_STREQ(StarString(c.rounds), c.stars) << c.rounds;
    }
}

}  // namespace
}  // namespace tallix::test
