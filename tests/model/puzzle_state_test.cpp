/*
 * Checks the same reset and status-text behaviour on PuzzleState, where mode and status are plain
 * integers. It also tests CopySnapshot, which saves the grid and empty count with direction 1 and
 * restores them with direction 2. Shift_JIS lengths are measured through Qt's QStringEncoder. Each
 * test builds its own state, and the CopySnapshot test depends on the save coming before the
 * restore.
 */
#include <gtest/gtest.h>

#include <QStringEncoder>
#include <cstring>

#include "model/PuzzleState.h"
#include "model/StatusText.h"

namespace tallix {
namespace {

// Counts over the whole grid, so stray white cells beyond the board would show up in the count.
int CountWhite(const PuzzleState& state) {
    int white = 0;
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            white += state.grid[x][y].isEmptyWhite() ? 1 : 0;
        }
    }
    return white;
}

TEST(ClearBoard, MakesEmptyBoardWithBlackBorderAndKeepsHistoryCount) {
    PuzzleState state;
    state.width = 5;
    state.height = 5;
    state.historyCount = 17;
    state.mode = kAnswering;
    // Status 6 and mode kAnswering are non-default, so the checks show ClearBoard resetting them
    // to 0 and kCreationMode.
    state.status = 6;
    state.selectedNumber = 9;
    state.grid[2][2].bytes[4] = 1;
    state.historyValue[5] = 3;
    ClearBoard(state);
    // Width and height 5 give 4 by 4 white cells, 16 in all, inside a black frame.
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
    EXPECT_EQ(state.mode, kCreationMode);
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(state.paintStage, 1);
    EXPECT_EQ(state.selectedNumber, 3);
}

TEST(ResetToStart, KeepsCluesAndEmptiesWhiteCells) {
    PuzzleState state;
    ClearBoard(state);
    state.grid[0][1].setAcrossClue(12);
    state.grid[0][1].setDownClue(7);
    state.grid[0][1].bytes[3] = 5;  // a run record
    state.grid[1][1].setDigit(4);
    for (int d = 1; d <= 9; ++d) {
        state.grid[1][1].setExcluded(d, 1);
    }
    state.grid[2][1].setExcluded(3, 1);
    state.grid[2][1].bytes[10] = 9;
    // Status 7 goes back to 0, while selectedNumber 6 is kept.
    state.status = 7;
    state.selectedNumber = 6;
    ResetToStart(state);
    EXPECT_EQ(state.grid[0][1].acrossClue(), 12);
    EXPECT_EQ(state.grid[0][1].downClue(), 7);
    EXPECT_EQ(state.grid[0][1].bytes[3], 0);
    EXPECT_TRUE(state.grid[1][1].isEmptyWhite());
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(state.grid[1][1].excluded(d), 0);
    }
    EXPECT_EQ(state.grid[2][1].excluded(3), 0);
    EXPECT_EQ(state.grid[2][1].bytes[10], 9);  // byte 10 is left to the caller
    EXPECT_TRUE(state.grid[25][35].isBlack());
    EXPECT_EQ(state.status, 0);
    EXPECT_EQ(state.selectedNumber, 6);
}

TEST(CopySnapshot, RestoresGridAndEmptyCountButNotStatusOrComboMask) {
    PuzzleState state;
    ClearBoard(state);
    state.emptyCount = 42;
    state.grid[3][3].setExcluded(2, 1);
    // Direction 1 saves the grid, including the exclusion of 2 at (3,3), and emptyCount 42. The
    // copy called before keeps the whole state for the comparison later.
    CopySnapshot(state, 1);
    PuzzleState before = state;
    state.grid[3][3].setDigit(5);
    state.grid[0][0].setAcrossClue(9);
    state.emptyCount = 41;
    // Status and combo mask are changed after the save, to show that the restore leaves them as
    // they are.
    state.status = 1;
    std::memcpy(state.comboMask, "9001111111", 10);
    CopySnapshot(state, 3);  // any other direction does nothing
    EXPECT_EQ(state.emptyCount, 41);
    CopySnapshot(state, 2);
    // After the restore, the digit at (3,3) and the clue at (0,0) are gone, and the saved
    // exclusion is back.
    EXPECT_EQ(std::memcmp(state.grid, before.grid, sizeof state.grid), 0);
    EXPECT_EQ(state.emptyCount, 42);
    EXPECT_EQ(state.status, 1);
    EXPECT_EQ(std::memcmp(state.comboMask, "9001111111", 10), 0);
}

TEST(StatusText, ShiftJisLengthsIncludeTheirPadding) {
    const int expected[] = {42, 41, 40, 41, 36, 54, 42, 50};
    QStringEncoder encoder("Shift_JIS");
    for (int code = 0; code <= 7; ++code) {
        // The texts are UTF-8 in the source, so they go through QString before encoding. hasError
        // catches any character Shift_JIS cannot hold.
        const QByteArray bytes = encoder.encode(QString::fromUtf8(StatusText(code)));
        EXPECT_FALSE(encoder.hasError());
        EXPECT_EQ(bytes.size(), expected[code]) << "status " << code;
    }
    // Codes outside 0 to 7 give a null pointer instead of text.
    EXPECT_EQ(StatusText(8), nullptr);
    EXPECT_EQ(StatusText(-1), nullptr);
    // Wrapping the encoder's intermediate result in QByteArray makes its size readable.
    EXPECT_EQ(QByteArray(encoder.encode(QString::fromUtf8(NonConsecutiveLabel(true)))).size(), 25);
    EXPECT_EQ(QByteArray(encoder.encode(QString::fromUtf8(NonConsecutiveLabel(false)))).size(), 25);
}

TEST(StatusText, StarsFollowTrialRounds) {
    const struct {
        std::int16_t rounds;
        const char* stars;
    } cases[] = {{-5, "★☆☆☆☆"}, {0, "★☆☆☆☆"},  {5, "★☆☆☆☆"},  {6, "★★☆☆☆"},
                 {11, "★★☆☆☆"}, {12, "★★★☆☆"}, {23, "★★★★☆"}, {24, "★★★★★"},
                 {32767, "★★★★★"}};
    // Same star boundaries as the other status test: one star for negatives and up to 5 rounds,
    // five stars from 24 up to the int16 limit.
    for (const auto& c : cases) {
        EXPECT_STREQ(StarString(c.rounds), c.stars) << c.rounds;
    }
}

}  // namespace
}  // namespace tallix
