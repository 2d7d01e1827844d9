// The keys in creation mode: Space turns cells black and white, typed clues go on the cursor's
// side as the sum bar and a left press put them, Delete takes them off as a right press does.
#include <string>
#include <vector>

#include "KeySupport.h"

namespace tallix::test {
namespace {

class CreationKeyTest : public KeyTest {
  protected:
    void SetUp() override { EmptyBoard(state, 10, 10); }
    // The sum-bar cell of number n on the 10 x 10 board (W = 240).
    static Rect SumCell(int n) {
        const int c = (n - 1) / 15;
        const int r = (n - 1) % 15;
        return {322 + 20 * c, 20 + 20 * r, 342 + 20 * c, 40 + 20 * r};
    }
    void Black(int x, int y, int down = 0, int across = 0) {
        state.grid[x][y].setContent(kBlack);
        state.grid[x][y].setDownClue(static_cast<std::int8_t>(down));
        state.grid[x][y].setAcrossClue(static_cast<std::int8_t>(across));
    }
};

TEST_F(CreationKeyTest, SpaceTurnsACellBlackOrWhiteAsTheTwoPressesDo) {
    CursorTo(4, 5);
    Key(BoardKey::Space);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(At(4, 5).isBlack());
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(4, 5)});
    window.Clear();
    Key(BoardKey::Space);
    EXPECT_TRUE(At(4, 5).isEmptyWhite());
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(4, 5)});

    // A black cell with a clue keeps it; a digit (a board taken from answer mode) stays too.
    Black(4, 5, 0, 12);
    state.grid[6][6].setDigit(3);
    const Puzzle before = state;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 5}, {6, 6}}) {
        CursorTo(x, y);
        window.Clear();
        Key(BoardKey::Space);
        EXPECT_TRUE(handled);
        ExpectKeyLog({});
        ExpectSameState(before, state);
    }
}

TEST_F(CreationKeyTest, TypedClueGoesOnTheCursorsSide) {
    Black(0, 3);
    CursorTo(0, 3);
    Key(BoardKey::Tab);  // to the across side
    EXPECT_EQ(keys.cursor.side, ClueSide::Across);
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(0, 3)});
    window.Clear();
    Type("16");
    EXPECT_EQ(keys.typedClue, 16);
    EXPECT_EQ(keys.typedDigits, 2);
    EXPECT_EQ(At(0, 3).acrossClue(), 0);  // nothing yet
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{CellArea(0, 3), CellArea(0, 3)}));
    window.Clear();
    Key(BoardKey::Enter);
    EXPECT_EQ(At(0, 3).acrossClue(), 16);
    EXPECT_EQ(At(0, 3).downClue(), 0);
    EXPECT_EQ(state.selectedNumber, 16);  // chosen on the sum bar as well
    EXPECT_EQ(keys.typedDigits, 0);
    // The clue, then the side back to down for the next clue.
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{CellArea(0, 3), SumCell(3), SumCell(16),
                                                          CellArea(0, 3), CellArea(0, 3)}));
    EXPECT_EQ(keys.cursor.side, ClueSide::Down);
}

TEST_F(CreationKeyTest, SlashPutsTheClueAndTurnsToTheOtherSide) {
    Black(3, 3);
    CursorTo(3, 3);
    Type("16/23\n");  // down first, as the clues are written
    EXPECT_EQ(At(3, 3).downClue(), 16);
    EXPECT_EQ(At(3, 3).acrossClue(), 23);
    EXPECT_EQ(keys.cursor.side, ClueSide::Down);  // Enter: the next clue starts down again
    Type("/");                                    // nothing typed: only the side turns
    EXPECT_EQ(keys.cursor.side, ClueSide::Across);
    EXPECT_EQ(state.selectedNumber, 23);

    // The next black cell takes "12" down, not across.
    Black(5, 3);
    CursorTo(5, 3);
    Type("16/23\n");
    Black(3, 5);
    CursorTo(3, 5);
    Type("12\n");
    EXPECT_EQ(At(3, 5).downClue(), 12);
    EXPECT_EQ(At(3, 5).acrossClue(), 0);
}

// The message line names the side while a clue is typed, and says why a clue is refused.
TEST_F(CreationKeyTest, TheMessageLineNamesTheSideAndEveryRefusal) {
    Black(3, 3, 12, 0);
    Black(9, 4);  // the board's right edge: no across run
    Black(2, 9);  // the bottom edge: no down run
    Black(6, 6);
    Black(7, 6);  // a black cell to the right: no across run from (6, 6)
    Black(1, 1);
    const struct {
        int x, y;
        ClueSide side;
        const char* typed;
        const char* message;
    } cases[] = {
        {5, 5, ClueSide::Down, "1", "ﾀﾃ：1"},
        {1, 1, ClueSide::Down, "16/", "ﾖｺ"},
        {1, 1, ClueSide::Across, "23", "ﾖｺ：23"},
        {3, 3, ClueSide::Down, "2\n", "合計の数字は3～45にしてください"},
        {3, 3, ClueSide::Down, "46\n", "合計の数字は3～45にしてください"},
        {5, 5, ClueSide::Down, "20\n", "合計は黒マスに入れてください"},
        {9, 4, ClueSide::Across, "12\n",
         "このマスの右に白マスがないので，ヨコの合計は入れられません"},
        {6, 6, ClueSide::Across, "12\n",
         "このマスの右に白マスがないので，ヨコの合計は入れられません"},
        {2, 9, ClueSide::Down, "12\n",
         "このマスの下に白マスがないので，タテの合計は入れられません"},
        {3, 3, ClueSide::Down, "20\n",
         "この側にはもう合計が入っています．消してから入れてください"},
        {3, 3, ClueSide::Across, "20\n", ""},  // taken: no message
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CursorTo(c.x, c.y);
        keys.cursor.side = c.side;
        keys.typedClue = 0;
        keys.typedDigits = 0;
        Type(c.typed);
        EXPECT_EQ(keys.message, c.message);
    }
    EXPECT_EQ(At(9, 4).acrossClue(), 0);
    EXPECT_EQ(At(6, 6).acrossClue(), 0);
    EXPECT_EQ(At(2, 9).downClue(), 0);
    EXPECT_EQ(At(3, 3).downClue(), 12);
    EXPECT_EQ(At(3, 3).acrossClue(), 20);
    EXPECT_EQ(At(1, 1).downClue(), 16);
}

TEST_F(CreationKeyTest, NumbersTheSumBarLacksAreRefused) {
    Black(3, 3);
    CursorTo(3, 3);
    state.selectedNumber = 9;
    for (const char* typed : {"1\n", "2\n", "0\n", "00\n", "46\n", "99\n", "1/", "50/"}) {
        SCOPED_TRACE(typed);
        keys.cursor.side = ClueSide::Down;
        window.Clear();
        Type(typed);
        EXPECT_EQ(At(3, 3).downClue(), 0);
        EXPECT_EQ(At(3, 3).acrossClue(), 0);
        EXPECT_EQ(state.selectedNumber, 9);
        EXPECT_EQ(keys.typedDigits, 0);
        for (const Rect& rect : window.invalidatedRects) {
            EXPECT_EQ(rect, CellArea(3, 3));  // the typed digits come and go, nothing else
        }
    }
    // A third digit starts over from the second.
    keys.cursor.side = ClueSide::Down;
    Type("145\n");
    EXPECT_EQ(At(3, 3).downClue(), 45);
}

TEST_F(CreationKeyTest, ASetClueIsNotReplacedAndAWhiteCellTakesNone) {
    Black(3, 3, 12, 0);
    CursorTo(3, 3);
    Type("20\n");
    EXPECT_EQ(At(3, 3).downClue(), 12);  // remove it first, as with the mouse
    EXPECT_EQ(state.selectedNumber, 20);
    CursorTo(5, 5);
    Type("30\n");
    EXPECT_TRUE(At(5, 5).isEmptyWhite());
    EXPECT_EQ(state.selectedNumber, 30);
}

TEST_F(CreationKeyTest, DeleteTakesOffTheClueOfTheSideAsARightPress) {
    Black(3, 3, 12, 17);
    CursorTo(3, 3);
    const struct {
        ClueSide side;
        int down, across;
        bool black;
    } steps[] = {
        {ClueSide::Down, 0, 17, true},
        {ClueSide::Down, 0, 17, true},  // no down clue left: nothing more on this side
        {ClueSide::Across, 0, 0, true},
        {ClueSide::Across, 0, 0, false},  // no clues: the cell turns white
    };
    for (const auto& step : steps) {
        keys.cursor.side = step.side;
        Puzzle pressed = state;
        EditorOf pressedEditor(pressed);
        RecordingWindowServices pressedWindow;
        // The right press on the same side of the cell.
        const int dx = step.side == ClueSide::Across ? 21 : 2;
        const int dy = step.side == ClueSide::Across ? 2 : 21;
        PressRight(pressedEditor.parts, pressedWindow, 50 + 24 * 3 + dx, 50 + 24 * 3 + dy);
        window.Clear();
        Key(BoardKey::Delete);
        ExpectSameState(pressed, state);
        EXPECT_EQ(window.invalidatedRects, pressedWindow.invalidatedRects);
        EXPECT_EQ(At(3, 3).downClue(), step.down);
        EXPECT_EQ(At(3, 3).acrossClue(), step.across);
        EXPECT_EQ(At(3, 3).isBlack(), step.black);
    }
}

TEST_F(CreationKeyTest, BackspaceEscapeAndMovingTakeBackTypedDigits) {
    Black(3, 3, 0, 0);
    Black(4, 3, 0, 0);
    CursorTo(3, 3);
    Type("17");
    Key(BoardKey::Backspace);
    EXPECT_EQ(keys.typedClue, 1);
    Type("5\n");
    EXPECT_EQ(At(3, 3).downClue(), 15);

    Key(BoardKey::Tab);
    Type("2");
    Key(BoardKey::Escape);
    Key(BoardKey::Enter);
    EXPECT_EQ(At(3, 3).acrossClue(), 0);

    Type("8");
    window.Clear();
    Key(BoardKey::Right);  // typed digits stay behind
    EXPECT_EQ(keys.typedDigits, 0);
    Key(BoardKey::Enter);
    EXPECT_EQ(At(4, 3).acrossClue(), 0);
    EXPECT_EQ(At(3, 3).acrossClue(), 0);

    // With nothing typed, Backspace is Delete.
    CursorTo(3, 3);
    keys.cursor.side = ClueSide::Down;
    Key(BoardKey::Backspace);
    EXPECT_EQ(At(3, 3).downClue(), 0);

    // Answer mode drops a half-typed clue.
    Type("4");
    state.mode = Mode::Answering;
    Key(BoardKey::Down);
    state.mode = Mode::Creation;
    Key(BoardKey::Up);
    Key(BoardKey::Enter);
    EXPECT_EQ(At(3, 3).downClue(), 0);
}

// The key path builds the same puzzle as the mouse session: the same file.
TEST_F(CreationKeyTest, KeysBuildWhatThePressesBuild) {
    Puzzle pressed = state;
    EditorOf pressedEditor(pressed);
    RecordingWindowServices pressedWindow;
    const auto left = [&](int x, int y) { PressLeft(pressedEditor.parts, pressedWindow, x, y); };
    left(62 + 24 * 2, 62 + 24 * 2);           // (2, 2) black
    left(240 + 82 + 10, 20 + 20 * 10 + 10);   // sum 11
    left(50 + 24 * 2 + 2, 50 + 24 * 2 + 21);  // down 11
    left(240 + 82 + 30, 20 + 20 * 4 + 10);    // sum 20
    left(50 + 24 * 2 + 21, 50 + 24 * 2 + 2);  // across 20
    PressRight(pressedEditor.parts, pressedWindow, 62 + 24 * 5,
               62 + 24 * 5);  // nothing: a white cell

    CursorTo(2, 2);
    Key(BoardKey::Space);
    Type("11/20\n");
    Key(BoardKey::Down, true);
    CursorTo(5, 5);
    Key(BoardKey::Delete);
    keys.cursor.side = ClueSide::Down;
    ExpectSameState(pressed, state);
}

}  // namespace
}  // namespace tallix::test
