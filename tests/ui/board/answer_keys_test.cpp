// The keys in the answer modes: a digit key does what a press on the digit bar and a left press
// on the cursor's cell do, 0, Delete and Backspace what a right press does; the cursor keys move
// the cursor in every mode.
#include <string>
#include <vector>

#include "KeySupport.h"

namespace tallix::test {
namespace {

// Every run has four cells and clue 45, as in the press tests.
const std::vector<std::string> kOpenBoard = {
    "#    45\\ 45\\ 45\\ 45\\", "\\45 .    .    .    .", "\\45 .    .    .    .",
    "\\45 .    .    .    .",    "\\45 .    .    .    .",
};

class AnswerKeyTest : public KeyTest {
  protected:
    void SetUp() override {
        DrawBoard(state, kOpenBoard);
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
        state.selectedNumber = 7;
    }
};

// The mouse's way: the digit bar, then the cell (W = 120 on the 5 x 5 board).
void PressDigitIn(EditorParts& parts, RecordingWindowServices& window, int digit, int x, int y) {
    PressLeft(parts, window, 120 + 90 - window.scrollX, 24 * digit + 38 - window.scrollY);
    PressLeft(parts, window, 62 + 24 * x - window.scrollX, 62 + 24 * y - window.scrollY);
}

TEST_F(AnswerKeyTest, DigitKeyDoesWhatTheBarAndALeftPressDo) {
    struct Case {
        const char* name;
        Mode mode;
        int status;
        int x, y;
        int digit;
    };
    const Case cases[] = {
        {"first entry", Mode::AnswerStart, 6, 1, 1, 4},
        {"later entry", Mode::Answering, 0, 2, 3, 9},
        {"refused: 5 is in the run", Mode::Answering, 0, 3, 1, 5},
        {"refused again", Mode::Answering, 6, 3, 1, 5},
        {"auto-solved", Mode::AutoSolved, 0, 4, 4, 1},
        {"a digit cell", Mode::Answering, 6, 1, 4, 2},
        {"a black cell", Mode::Answering, 0, 0, 2, 3},
        {"the clue border", Mode::Answering, 0, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int scroll : {0, 30}) {
            SetUp();
            state.mode = c.mode;
            state.status = static_cast<Status>(c.status);
            state.grid[1][4].setDigit(8);
            state.grid[4][1].setDigit(5);
            Puzzle pressed = state;
            EditorOf pressedEditor(pressed);
            RecordingWindowServices pressedWindow;
            pressedWindow.scrollX = scroll;
            pressedWindow.scrollY = scroll;
            window.Clear();
            window.scrollX = scroll;
            window.scrollY = scroll;

            CursorTo(c.x, c.y);
            Digit(c.digit);
            PressDigitIn(pressedEditor.parts, pressedWindow, c.digit, c.x, c.y);
            EXPECT_TRUE(handled);
            ExpectSameState(pressed, state);
            EXPECT_EQ(window.invalidatedRects, pressedWindow.invalidatedRects);
            EXPECT_EQ(state.selectedNumber, c.digit);
            ExpectCursor(c.x, c.y);  // the cursor stays where it is
        }
    }
}

// A digit that cannot go in where the cursor is says why; the rules' refusal has its status.
TEST_F(AnswerKeyTest, ADigitOnAFilledOrBlackCellSaysWhy) {
    state.mode = Mode::Answering;
    state.grid[1][4].setDigit(8);
    const struct {
        int x, y;
        const char* message;
    } cases[] = {
        {1, 4, "このマスにはもう数字が入っています．消してから入れてください"},
        {0, 2, "黒マスには数字を入れられません"},
        {2, 2, ""},
    };
    for (const auto& c : cases) {
        CursorTo(c.x, c.y);
        Digit(3);
        EXPECT_EQ(keys.message, c.message);
    }
    EXPECT_EQ(At(1, 4).digit(), 8);
}

TEST_F(AnswerKeyTest, RefusedDigitShowsOnTheMessageLineAtOnce) {
    state.mode = Mode::Answering;
    state.grid[3][2].setDigit(6);
    CursorTo(1, 2);
    Digit(6);
    EXPECT_EQ(state.status, Status::Refused);
    EXPECT_TRUE(At(1, 2).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 0);
    const Rect bar6 = {202, 24 * 6 + 26, 227, 24 * 6 + 50};
    const Rect bar7 = {202, 24 * 7 + 26, 227, 24 * 7 + 50};
    EXPECT_EQ(window.invalidatedRects,
              (std::vector<Rect>{bar7, bar6, CellArea(1, 2), MessageLine()}));

    window.Clear();
    Digit(4);  // accepted: the refusal goes from the message line
    EXPECT_EQ(At(1, 2).content(), 24);
    EXPECT_EQ(state.status, Status::None);
    EXPECT_EQ(window.invalidatedRects.back(), MessageLine());
}

TEST_F(AnswerKeyTest, ZeroDeleteAndBackspaceEraseAsARightPress) {
    for (const BoardKey key : {BoardKey::Digit, BoardKey::Delete, BoardKey::Backspace}) {
        SCOPED_TRACE(static_cast<int>(key));
        for (const Mode mode : {Mode::AnswerStart, Mode::Answering, Mode::AutoSolved}) {
            for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {0, 2}}) {
                SetUp();
                state.mode = mode;
                state.status = Status::Refused;
                state.grid[2][2].setDigit(3);
                Puzzle pressed = state;
                EditorOf pressedEditor(pressed);
                RecordingWindowServices pressedWindow;
                PressRight(pressedEditor.parts, pressedWindow, 62 + 24 * x, 62 + 24 * y);
                window.Clear();
                CursorTo(x, y);
                if (key == BoardKey::Digit) {
                    Digit(0);
                } else {
                    Key(key);
                }
                EXPECT_TRUE(handled);
                ExpectSameState(pressed, state);
                EXPECT_EQ(window.invalidatedRects, pressedWindow.invalidatedRects);
            }
        }
    }
    // While answering, the digit of (2, 2) went, the message with it.
    SetUp();
    state.mode = Mode::Answering;
    state.status = Status::Refused;
    state.grid[2][2].setDigit(3);
    CursorTo(2, 2);
    Key(BoardKey::Delete);
    EXPECT_TRUE(At(2, 2).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 1);
    EXPECT_EQ(state.historyValue[0], 3);
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{CellArea(2, 2), MessageLine()}));
}

TEST_F(AnswerKeyTest, CreationKeysMeanNothingHere) {
    state.mode = Mode::Answering;
    CursorTo(2, 2);
    const Puzzle before = state;
    for (const BoardKey key :
         {BoardKey::Space, BoardKey::Tab, BoardKey::Enter, BoardKey::Slash, BoardKey::Escape}) {
        window.Clear();
        Key(key);
        EXPECT_FALSE(handled) << static_cast<int>(key);
        ExpectKeyLog({});
        ExpectSameState(before, state);
        EXPECT_EQ(keys.cursor.side, ClueSide::Down);
    }
}

// The cursor keys work alike in every mode; the old and the new cell are repainted.
TEST_F(AnswerKeyTest, ArrowsMoveTheCursorAndStopAtTheEdges) {
    for (const Mode mode : {Mode::Creation, Mode::AnswerStart, Mode::Answering, Mode::AutoSolved}) {
        state.mode = mode;
        window.scrollX = 0;
        window.scrollY = 10;
        CursorTo(1, 1);
        window.Clear();
        Key(BoardKey::Right);
        EXPECT_TRUE(handled);
        ExpectCursor(2, 1);
        EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{CellArea(1, 1).shifted(0, -10),
                                                              CellArea(2, 1).shifted(0, -10)}));
        Key(BoardKey::Up);
        ExpectCursor(2, 0);  // onto the clue border
        Key(BoardKey::Left, true);
        ExpectCursor(0, 0);
        Key(BoardKey::End, true);
        ExpectCursor(4, 4);
    }
    // At each edge the key keeps the cursor where it is and repaints nothing.
    const struct {
        int x, y;
        BoardKey key;
    } edges[] = {{0, 2, BoardKey::Left},  {4, 2, BoardKey::Right}, {2, 0, BoardKey::Up},
                 {2, 4, BoardKey::Down},  {0, 0, BoardKey::Home},  {4, 4, BoardKey::End},
                 {4, 4, BoardKey::Right}, {4, 4, BoardKey::Down}};
    for (const auto& e : edges) {
        CursorTo(e.x, e.y);
        window.Clear();
        Key(e.key);
        EXPECT_TRUE(handled);
        ExpectCursor(e.x, e.y);
        ExpectKeyLog({});
    }
}

TEST_F(AnswerKeyTest, CursorComesBackOntoASmallerBoard) {
    state.mode = Mode::Answering;
    CursorTo(24, 34);  // left from a 25 x 35 board
    Key(BoardKey::Left);
    ExpectCursor(3, 4);
    CursorTo(24, 34);
    state.grid[4][4].setDigit(2);
    Key(BoardKey::Delete);
    EXPECT_TRUE(At(4, 4).isEmptyWhite());  // the erase lands on the board's corner
}

TEST_F(AnswerKeyTest, APressOnTheBoardMovesTheCursor) {
    CursorTo(1, 1);
    window.scrollY = 4;
    MoveCursorByPress(state, window, keys, 3, 2);
    ExpectCursor(3, 2);
    EXPECT_EQ(window.invalidatedRects,
              (std::vector<Rect>{CellArea(1, 1).shifted(0, -4), CellArea(3, 2).shifted(0, -4)}));
    window.Clear();
    MoveCursorByPress(state, window, keys, 3, 2);  // already there
    MoveCursorByPress(state, window, keys, 5, 2);  // off the 5 x 5 board
    DropTypedClue(window, keys);                   // nothing typed
    ExpectCursor(3, 2);
    ExpectKeyLog({});

    // Any press drops a half-typed clue: on a cell, and off the board.
    for (const bool onBoard : {true, false}) {
        keys.typedClue = 4;
        keys.typedDigits = 1;
        window.Clear();
        if (onBoard) {
            MoveCursorByPress(state, window, keys, 3, 2);
        } else {
            DropTypedClue(window, keys);
        }
        EXPECT_EQ(keys.typedDigits, 0);
        EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(3, 2).shifted(0, -4)});
    }
}

}  // namespace
}  // namespace tallix::test
