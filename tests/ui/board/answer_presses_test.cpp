// The answer modes: choosing a digit, entering it after the placement check, erasing it, and
// undoing entries and erases one at a time.
#include <string>
#include <vector>

#include "PressSupport.h"

namespace tallix::test {
namespace {

// Every run has four cells and clue 45: any digit that repeats nothing may go into a run that
// keeps an empty cell.
const std::vector<std::string> kOpenBoard = {
    "#    45\\ 45\\ 45\\ 45\\", "\\45 .    .    .    .", "\\45 .    .    .    .",
    "\\45 .    .    .    .",    "\\45 .    .    .    .",
};

class AnswerTest : public PressTest {
  protected:
    void SetUp() override {
        DrawBoard(state, kOpenBoard);
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
        state.selectedNumber = 4;
    }
    void Enter(int digit, int x, int y) {
        state.selectedNumber = static_cast<std::int8_t>(digit);
        LeftOnCell(x, y);
    }
    void ExpectEntry(int index, int x, int y, int value) {
        EXPECT_EQ(state.historyColumn[index], x) << "entry " << index;
        EXPECT_EQ(state.historyRow[index], y) << "entry " << index;
        EXPECT_EQ(state.historyValue[index], value) << "entry " << index;
    }
    // The two buttons together, on the 5 x 5 board (W = 120).
    static Rect ButtonColumn() { return {302, 140, 402, 276}; }
};

TEST_F(AnswerTest, DigitBarChoosesTheDigitUnderThePress) {
    EmptyBoard(state, 10, 10);
    const auto digitCell = [](int d) { return Rect{322, 24 * d + 26, 347, 24 * d + 50}; };
    for (const Mode mode : {Mode::AnswerStart, Mode::Answering, Mode::AutoSolved}) {
        const struct {
            int x, y;
            int digit;
        } cases[] = {{330, 73, 1},  {330, 74, 2}, {330, 51, 1}, {330, 265, 9},
                     {323, 170, 6}, {346, 97, 2}, {346, 98, 3}};
        for (const auto& c : cases) {
            state.mode = mode;
            state.selectedNumber = 5;
            window.Clear();
            Left(c.x, c.y);
            EXPECT_EQ(state.selectedNumber, c.digit) << c.x << "," << c.y;
            EXPECT_EQ(window.invalidatedRects,
                      (std::vector<Rect>{digitCell(5), digitCell(c.digit)}));
        }
    }
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{330, 266}, {330, 50}, {322, 100}, {347, 100}}) {
        state.selectedNumber = 5;
        window.Clear();
        Left(x, y);
        ExpectLog({});
        EXPECT_EQ(state.selectedNumber, 5);
    }
}

TEST_F(AnswerTest, FirstAcceptedEntryStartsAnsweringAndRepaintsBothButtons) {
    window.scrollY = 20;
    state.status = Status::Refused;
    Enter(4, 1, 1);
    EXPECT_EQ(At(1, 1).content(), 24);
    EXPECT_EQ(state.mode, Mode::Answering);
    EXPECT_EQ(state.status, Status::None);
    EXPECT_EQ(state.historyCount, 1);
    ExpectEntry(0, 1, 1, 0);
    // The old refusal goes from the message line at once.
    ExpectLog({"rect", "rect", "rect"});
    EXPECT_EQ(window.invalidatedRects,
              (std::vector<Rect>{ButtonColumn().shifted(0, -20), CellArea(1, 1).shifted(0, -20),
                                 MessageLine().shifted(0, -20)}));

    window.Clear();
    Enter(5, 2, 1);  // later entries with no message to clear repaint only their cell
    EXPECT_EQ(At(2, 1).content(), 25);
    EXPECT_EQ(state.historyCount, 2);
    ExpectEntry(1, 2, 1, 0);
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(2, 1).shifted(0, -20)});
}

TEST_F(AnswerTest, RefusedEntryLeavesTheCellTheModeAndTheHistory) {
    state.grid[3][1].setDigit(4);
    const Puzzle before = state;
    Enter(4, 1, 1);  // 4 is already in the across run
    EXPECT_EQ(state.status, Status::Refused);
    EXPECT_TRUE(At(1, 1).isEmptyWhite());
    EXPECT_EQ(state.mode, Mode::AnswerStart);
    EXPECT_EQ(state.historyCount, 0);
    // The refusal shows on the message line at once.
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{CellArea(1, 1), MessageLine()}));
    window.Clear();
    Enter(4, 1, 1);  // refused again: the message stands, only the cell is repainted
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(1, 1)});
    Puzzle expected = before;
    expected.status = Status::Refused;
    ExpectSameState(expected, state);
}

TEST_F(AnswerTest, EntriesAreAcceptedWhenAutoSolvedAndKeepThatMode) {
    state.mode = Mode::AutoSolved;
    Enter(7, 3, 3);
    EXPECT_EQ(At(3, 3).content(), 27);
    EXPECT_EQ(state.mode, Mode::AutoSolved);
    EXPECT_EQ(state.historyCount, 1);
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(3, 3)});
}

TEST_F(AnswerTest, PressOnADigitOrABlackCellDoesNothing) {
    state.mode = Mode::Answering;
    state.grid[2][2].setDigit(3);
    state.status = Status::Refused;
    const Puzzle before = state;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {0, 1}, {1, 0}, {0, 0}}) {
        window.Clear();
        Enter(before.selectedNumber, x, y);
        ExpectLog({});
        ExpectSameState(before, state);
    }
}

TEST_F(AnswerTest, EraseRecordsTheDigitAndUndoBringsItBack) {
    Enter(4, 1, 1);
    state.status = Status::Refused;  // a refusal elsewhere
    window.Clear();
    RightOnCell(1, 1);
    EXPECT_TRUE(At(1, 1).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 2);
    ExpectEntry(1, 1, 1, 4);
    EXPECT_EQ(state.status, Status::None);
    EXPECT_EQ(state.mode, Mode::Answering);
    ExpectLog({"rect", "rect"});
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{CellArea(1, 1), MessageLine()}));

    state.status = Status::Refused;
    window.Clear();
    Action();  // undo the erase
    EXPECT_EQ(At(1, 1).content(), 24);
    EXPECT_EQ(state.historyCount, 1);
    EXPECT_EQ(state.status, Status::None);
    ExpectLog({"all"});

    window.Clear();
    Action();  // undo the entry
    EXPECT_TRUE(At(1, 1).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 0);
    EXPECT_EQ(state.mode, Mode::Answering);  // undo never changes the mode
    ExpectLog({"all"});

    const Puzzle before = state;
    window.Clear();
    Action();  // nothing left to undo: nothing happens, nothing is repainted
    ExpectLog({});
    ExpectSameState(before, state);
}

TEST_F(AnswerTest, NewEntryAfterAnUndoneEraseIsUndoneFirst) {
    Enter(4, 1, 1);
    RightOnCell(1, 1);
    Action();
    Enter(6, 2, 2);
    EXPECT_EQ(state.historyCount, 2);
    ExpectEntry(1, 2, 2, 0);
    Action();
    EXPECT_TRUE(At(2, 2).isEmptyWhite());
    EXPECT_EQ(At(1, 1).content(), 24);
    EXPECT_EQ(state.historyCount, 1);
}

TEST_F(AnswerTest, UndoDoesNotLookAtTheCell) {
    // An entry whose digit has since been erased and whose erase was lost (a saved file may hold
    // any history): undo empties the cell all the same.
    state.mode = Mode::Answering;
    state.grid[3][2].setDigit(8);
    state.historyColumn[0] = 3;
    state.historyRow[0] = 2;
    state.historyValue[0] = 0;
    state.historyCount = 1;
    Action();
    EXPECT_TRUE(At(3, 2).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 0);
}

TEST_F(AnswerTest, RightPressErasesOnlyWhileAnswering) {
    state.grid[2][2].setDigit(3);
    for (const Mode mode : {Mode::AnswerStart, Mode::AutoSolved}) {
        state.mode = mode;
        const Puzzle before = state;
        window.Clear();
        RightOnCell(2, 2);
        ExpectLog({});
        ExpectSameState(before, state);
    }
    state.mode = Mode::Answering;
    state.status = Status::Refused;
    const Puzzle before = state;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {1, 0}}) {
        window.Clear();
        RightOnCell(x, y);  // an empty or a black cell
        ExpectLog({});
        ExpectSameState(before, state);
    }
    window.Clear();
    Right(352, 157);  // the action button does not answer a right press
    ExpectLog({});
    ExpectSameState(before, state);
}

}  // namespace
}  // namespace tallix::test
