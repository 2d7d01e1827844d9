#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/board/Puzzle.h"
#include "model/board/StatusText.h"
#include "model/play/BoardOperations.h"
#include "support/ShiftJis.h"

namespace tallix::test {
namespace {

int CountWhite(const Puzzle& state) {
    int white = 0;
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            white += state.grid[x][y].isEmptyWhite() ? 1 : 0;
        }
    }
    return white;
}

TEST(ClearBoard, MakesEmptyBoardAndLeavesSizeAndHistoryCount) {
    Puzzle state;
    state.width = 5;
    state.height = 5;
    state.historyCount = 17;
    state.mode = Mode::Answering;
    state.status = Status::Refused;
    state.selectedNumber = 9;
    state.grid[2][2].bytes[4] = 1;
    state.grid[20][30].bytes[10] = 8;  // outside the board, the unstored byte
    state.historyValue[5] = 3;
    state.historyColumn[299] = 4;
    state.historyRow[0] = 2;
    std::memcpy(state.comboMask, "9001111111", 10);
    ClearBoard(state);
    EXPECT_EQ(CountWhite(state), 16);
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            const Cell& cell = state.grid[x][y];
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            EXPECT_EQ(cell.content(), inside ? kEmptyWhite : kBlack) << x << "," << y;
            for (int b = 1; b < kCellBytes; ++b) {
                EXPECT_EQ(cell.bytes[b], 0);
            }
        }
    }
    EXPECT_EQ(state.historyCount, 17);
    EXPECT_EQ(state.historyValue[5], 0);
    EXPECT_EQ(state.historyColumn[299], 0);
    EXPECT_EQ(state.historyRow[0], 0);
    const char noMask[10] = {};
    EXPECT_EQ(std::memcmp(state.comboMask, noMask, 10), 0);
    EXPECT_EQ(state.width, 5);
    EXPECT_EQ(state.height, 5);
    EXPECT_EQ(state.mode, Mode::Creation);
    EXPECT_EQ(state.status, Status::None);
    EXPECT_EQ(state.paintStage, 1);
    EXPECT_EQ(state.selectedNumber, 3);
}

TEST(ResetToStart, KeepsCluesAndEmptiesWhiteCells) {
    Puzzle state;
    ClearBoard(state);
    state.grid[0][1].setAcrossClue(12);
    state.grid[0][1].setDownClue(7);
    for (int b = 3; b <= 9; ++b) {
        state.grid[0][1].bytes[b] = static_cast<std::int8_t>(b);  // run records, byte 9
    }
    state.grid[1][1].setDigit(4);
    for (int d = 1; d <= 9; ++d) {
        state.grid[1][1].setExcluded(d, 1);
    }
    state.grid[2][1].setExcluded(3, 1);
    state.grid[2][1].bytes[10] = 9;
    state.grid[0][1].bytes[10] = 3;
    state.status = Status::Solved;
    state.selectedNumber = 6;
    state.mode = Mode::AutoSolved;
    state.historyCount = 12;
    ResetToStart(state);
    EXPECT_EQ(state.grid[0][1].acrossClue(), 12);
    EXPECT_EQ(state.grid[0][1].downClue(), 7);
    for (int b = 3; b <= 9; ++b) {
        EXPECT_EQ(state.grid[0][1].bytes[b], 0) << "byte " << b;
    }
    EXPECT_EQ(state.grid[0][1].bytes[10], 3);
    EXPECT_TRUE(state.grid[1][1].isEmptyWhite());
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(state.grid[1][1].excluded(d), 0);
    }
    EXPECT_EQ(state.grid[2][1].excluded(3), 0);
    EXPECT_EQ(state.grid[2][1].bytes[10], 9);  // byte 10 is left to the caller
    EXPECT_TRUE(state.grid[25][35].isBlack());
    EXPECT_EQ(state.status, Status::None);
    EXPECT_EQ(state.selectedNumber, 6);
    EXPECT_EQ(state.mode, Mode::AutoSolved);  // the mode and the history are the caller's
    EXPECT_EQ(state.historyCount, 12);
}

TEST(StatusText, ShiftJisLengthsIncludeTheirPadding) {
    const int expected[] = {42, 41, 40, 41, 36, 54, 42, 50};
    for (int code = 0; code <= 7; ++code) {
        const auto bytes = ShiftJis(StatusText(static_cast<Status>(code)));
        ASSERT_TRUE(bytes) << "status " << code;
        EXPECT_EQ(bytes->size(), expected[code]) << "status " << code;
    }
    EXPECT_EQ(StatusText(static_cast<Status>(8)), nullptr);
    EXPECT_EQ(StatusText(static_cast<Status>(-1)), nullptr);
    EXPECT_EQ(ShiftJis(NonConsecutiveLabel(true)).value_or("").size(), 25u);
    EXPECT_EQ(ShiftJis(NonConsecutiveLabel(false)).value_or("").size(), 25u);
    // Two texts mix ASCII and full-width spaces in their fill.
    const std::string mixedFill = "  　　　　　　 ";
    for (const int code : {1, 3}) {
        const std::string text = StatusText(static_cast<Status>(code));
        EXPECT_EQ(text.substr(text.size() - mixedFill.size()), mixedFill) << "status " << code;
    }
    EXPECT_STREQ(StatusText(Status::None), "　　　　　　　　　　　　　　　　　　　　　");
}

TEST(StatusText, StarsFollowTrialRounds) {
    const struct {
        std::int16_t rounds;
        const char* stars;
    } cases[] = {{-5, "★☆☆☆☆"}, {0, "★☆☆☆☆"},  {5, "★☆☆☆☆"},  {6, "★★☆☆☆"},    {11, "★★☆☆☆"},
                 {12, "★★★☆☆"}, {23, "★★★★☆"}, {24, "★★★★★"}, {32767, "★★★★★"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(StarString(c.rounds), c.stars) << c.rounds;
    }
}

}  // namespace
}  // namespace tallix::test
