// Pencil marks by key and by press: Shift + digit toggles the cursor's mark, M and the switch
// under the digit bar turn the bar to marking, a right press or Delete clears an empty cell's
// marks, an entry takes its digit from the marks of its runs, undo and redo by key; and what
// each repaints.
#include <algorithm>
#include <string>
#include <vector>

#include "KeySupport.h"
#include "draw/Layout.h"
#include "model/play/PencilMarks.h"
#include "ui/board/PencilPresses.h"
#include "ui/board/UndoRedoKeys.h"

namespace tallix::test {
namespace {

// Every run has four cells and clue 45.
const std::vector<std::string> kPencilBoard = {
    "#    45\\ 45\\ 45\\ 45\\", "\\45 .    .    .    .", "\\45 .    .    .    .",
    "\\45 .    .    .    .",    "\\45 .    .    .    .",
};

class PencilKeyTest : public KeyTest {
  protected:
    void SetUp() override {
        DrawBoard(state, kPencilBoard);
        state.mode = Mode::AnswerStart;
        state.selectedNumber = 1;
        window.Clear();
    }
    void Mark(int digit) {
        KeyStroke stroke;
        stroke.key = BoardKey::Mark;
        stroke.digit = digit;
        handled = HandleBoardKey(parts, window, keys, stroke);
    }
    std::uint16_t MarksAt(int x, int y) const { return PencilMarksOf(state.grid[x][y]); }
    void ClearLog() { window.Clear(); }
};

TEST_F(PencilKeyTest, ShiftDigitTogglesTheCursorsMarkAndRepaintsItsCell) {
    CursorTo(2, 3);
    Mark(4);
    EXPECT_TRUE(handled);
    EXPECT_EQ(MarksAt(2, 3), PencilMarkBit(4));
    EXPECT_EQ(state.selectedNumber, 4);        // chosen on the bar too, as a digit key does
    EXPECT_EQ(state.mode, Mode::AnswerStart);  // marks are no entry
    EXPECT_EQ(state.historyCount, 0);
    EXPECT_NE(std::find(window.invalidatedRects.begin(), window.invalidatedRects.end(),
                        layout::CellRect(2, 3)),
              window.invalidatedRects.end());
    Mark(6);
    Mark(4);
    EXPECT_EQ(MarksAt(2, 3), PencilMarkBit(6));

    // Delete clears them; on an empty cell without marks it does nothing.
    ClearLog();
    Key(BoardKey::Delete);
    EXPECT_EQ(MarksAt(2, 3), 0);
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{layout::CellRect(2, 3)});
    ClearLog();
    Key(BoardKey::Delete);
    EXPECT_TRUE(window.log.empty());

    // Ctrl+Z before the first entry takes the mark steps back, Ctrl+Y puts them back.
    interaction::UndoByKey(parts, window);
    EXPECT_EQ(MarksAt(2, 3), PencilMarkBit(6));
    interaction::UndoByKey(parts, window);
    interaction::UndoByKey(parts, window);
    interaction::UndoByKey(parts, window);
    EXPECT_EQ(MarksAt(2, 3), 0);
    interaction::RedoByKey(parts, window);
    EXPECT_EQ(MarksAt(2, 3), PencilMarkBit(4));
    EXPECT_EQ(window.log.back(), "all");
}

TEST_F(PencilKeyTest, MarksRefusedOnDigitAndBlackCellsWithAMessage) {
    state.grid[1][1].setDigit(3);
    state.mode = Mode::Answering;
    CursorTo(1, 1);
    Mark(2);
    EXPECT_EQ(keys.message, "数字の入ったマスにはメモを書けません");
    CursorTo(0, 1);
    Mark(2);
    EXPECT_EQ(keys.message, "黒マスには数字を入れられません");
    state.mode = Mode::Creation;
    CursorTo(2, 2);
    Mark(2);
    EXPECT_FALSE(handled);
    for (int x = 1; x < 5; ++x) {
        for (int y = 1; y < 5; ++y) {
            EXPECT_EQ(MarksAt(x, y), 0) << x << "," << y;
        }
    }
}

TEST_F(PencilKeyTest, EntryTakesItsDigitFromTheRunsAndRepaintsThoseCells) {
    CursorTo(3, 3);
    Mark(5);
    CursorTo(1, 3);
    Mark(5);
    CursorTo(3, 1);
    Mark(5);
    Mark(2);
    CursorTo(1, 1);
    Mark(5);  // another row and column: stays
    ClearLog();
    CursorTo(3, 3);
    Digit(5);
    EXPECT_EQ(state.grid[3][3].digit(), 5);
    EXPECT_EQ(MarksAt(3, 3), 0);
    EXPECT_EQ(MarksAt(1, 3), 0);
    EXPECT_EQ(MarksAt(3, 1), PencilMarkBit(2));
    EXPECT_EQ(MarksAt(1, 1), PencilMarkBit(5));
    for (const Rect& cell :
         {layout::CellRect(3, 3), layout::CellRect(1, 3), layout::CellRect(3, 1)}) {
        EXPECT_NE(std::find(window.invalidatedRects.begin(), window.invalidatedRects.end(), cell),
                  window.invalidatedRects.end());
    }
    EXPECT_EQ(std::find(window.invalidatedRects.begin(), window.invalidatedRects.end(),
                        layout::CellRect(1, 1)),
              window.invalidatedRects.end());
    // One undo takes the entry back with the marks it took away.
    interaction::UndoByKey(parts, window);
    EXPECT_TRUE(state.grid[3][3].isEmptyWhite());
    EXPECT_EQ(MarksAt(3, 3), PencilMarkBit(5));
    EXPECT_EQ(MarksAt(3, 1), PencilMarkBit(2) | PencilMarkBit(5));
}

TEST_F(PencilKeyTest, TheSwitchTurnsTheDigitBarToMarkingForTheMouse) {
    const int W = 5 * 24;
    const Rect switchArea = layout::DigitBarSwitch(W);
    // M, then a press on the switch: each turns the bar and repaints the switch alone.
    Key(BoardKey::MarkSwitch);
    EXPECT_TRUE(view.digitBarMarks);
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{switchArea});
    ClearLog();
    Left(switchArea.left + 12, switchArea.top + 12);
    EXPECT_FALSE(view.digitBarMarks);
    ExpectLog({"rect"});
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{switchArea});
    Left(switchArea.left + 12, switchArea.top + 12);
    ASSERT_TRUE(view.digitBarMarks);

    // Marking: the bar's digit toggles the mark of the pressed cell; no digit goes in.
    Left(W + 90, 24 * 3 + 38);  // 3 on the digit bar
    LeftOnCell(2, 2);
    EXPECT_TRUE(state.grid[2][2].isEmptyWhite());
    EXPECT_EQ(MarksAt(2, 2), PencilMarkBit(3));
    LeftOnCell(2, 2);
    EXPECT_EQ(MarksAt(2, 2), 0);
    LeftOnCell(2, 2);
    // A right press clears an empty cell's marks, in answer-start mode too.
    RightOnCell(2, 2);
    EXPECT_EQ(MarksAt(2, 2), 0);
    // Back to entering: the press enters the digit.
    Key(BoardKey::MarkSwitch);
    LeftOnCell(2, 2);
    EXPECT_EQ(state.grid[2][2].digit(), 3);

    // Not in creation mode: no switch there, the sum bar's place.
    state.mode = Mode::Creation;
    view.digitBarMarks = false;
    ClearLog();
    interaction::SwitchDigitBar(parts, window);
    EXPECT_FALSE(view.digitBarMarks);
    EXPECT_TRUE(window.invalidatedRects.empty());
}

TEST_F(PencilKeyTest, FillMarksEveryEmptyCellAndIsOneUndo) {
    state.grid[1][1].setDigit(9);
    state.mode = Mode::Answering;
    ASSERT_TRUE(interaction::FillAllMarks(parts, window));
    EXPECT_EQ(window.log.back(), "all");
    EXPECT_EQ(MarksAt(1, 1), 0);
    // Across and down runs of 45 in four cells with 9 entered: any digit below 9 fits the sum.
    EXPECT_EQ(MarksAt(2, 1), kAllPencilMarks & ~PencilMarkBit(9));
    EXPECT_EQ(MarksAt(2, 2), kAllPencilMarks);
    EXPECT_FALSE(interaction::FillAllMarks(parts, window));  // nothing new to fill
    interaction::UndoByKey(parts, window);
    EXPECT_EQ(MarksAt(2, 2), 0);
    EXPECT_EQ(state.grid[1][1].digit(), 9);  // the fill alone was undone
}

}  // namespace
}  // namespace tallix::test
