// One whole session through the presses: build a small puzzle, answer part of it, save it while
// answering, open it again and undo from where the file left off.
#include "PressSupport.h"
#include "model/files/SumFile.h"

namespace tallix::test {
namespace {

class EditingSessionTest : public PressTest {
  protected:
    void SetUp() override { EmptyBoard(state, 5, 5); }
    // The 5 x 5 board: W = 120.
    void ChooseSum(int n) {
        Left(120 + 82 + 20 * ((n - 1) / 15) + 10, 20 + 20 * ((n - 1) % 15) + 10);
    }
    void ChooseDigit(int d) { Left(120 + 90, 24 * d + 38); }
    void AcrossSide(int x, int y) { Left(50 + 24 * x + 21, 50 + 24 * y + 2); }
    void DownSide(int x, int y) { Left(50 + 24 * x + 2, 50 + 24 * y + 21); }
};

TEST_F(EditingSessionTest, BuildAnswerSaveOpenAndUndo) {
    // Four white cells at (1..2, 1..2) with clues 3 and 4 across, 3 and 4 down.
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            if (x > 2 || y > 2) {
                LeftOnCell(x, y);
            }
        }
    }
    ChooseSum(3);
    AcrossSide(0, 1);
    DownSide(1, 0);
    ChooseSum(4);
    AcrossSide(0, 2);
    DownSide(2, 0);
    EXPECT_EQ(At(0, 1).acrossClue(), 3);
    EXPECT_EQ(At(0, 2).acrossClue(), 4);
    EXPECT_EQ(At(1, 0).downClue(), 3);
    EXPECT_EQ(At(2, 0).downClue(), 4);
    EXPECT_TRUE(At(3, 1).isBlack());
    EXPECT_TRUE(At(2, 2).isEmptyWhite());

    Switch();
    ASSERT_EQ(state.mode, Mode::AnswerStart);
    ASSERT_EQ(state.selectedNumber, 1);
    ChooseDigit(2);
    LeftOnCell(1, 1);
    ChooseDigit(1);
    LeftOnCell(2, 1);  // completes the across run at 3
    ChooseDigit(4);
    LeftOnCell(1, 2);  // would complete the down run of 3 at 6
    EXPECT_EQ(state.status, Status::Refused);
    EXPECT_TRUE(At(1, 2).isEmptyWhite());
    RightOnCell(2, 1);  // erase the 1
    ASSERT_EQ(state.mode, Mode::Answering);
    ASSERT_EQ(state.historyCount, 3);

    Puzzle opened;
    EmptyBoard(opened, 10, 10);
    ASSERT_TRUE(ReadSumFile(opened, SumFileBytes(state), "session.sum").ok);
    EXPECT_EQ(opened.mode, Mode::Answering);
    EXPECT_EQ(opened.historyCount, 3);
    EXPECT_EQ(opened.cell(1, 1).content(), 22);
    EXPECT_TRUE(opened.cell(2, 1).isEmptyWhite());
    EXPECT_TRUE(opened.cell(5, 1).isBlack());  // beyond the stored board

    state = opened;
    window.Clear();
    Action();  // the erase is undone first
    EXPECT_EQ(At(2, 1).content(), 21);
    EXPECT_EQ(state.historyCount, 2);
    ExpectLog({"all"});
    Action();
    Action();
    EXPECT_TRUE(At(1, 1).isEmptyWhite());
    EXPECT_TRUE(At(2, 1).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 0);
    EXPECT_EQ(state.mode, Mode::Answering);
}

}  // namespace
}  // namespace tallix::test
