// Ctrl+Z and Ctrl+Y: entries and erases taken back and put back, what makes redo stale, and the
// file that never holds it.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "KeySupport.h"
#include "model/files/SumFile.h"
#include "model/play/AnswerHistory.h"
#include "model/play/ModeButtons.h"
#include "model/play/ViewState.h"
#include "ui/board/UndoRedoKeys.h"

namespace tallix::test {
namespace {

using interaction::RedoByKey;
using interaction::UndoByKey;

const std::vector<std::string> kOpenBoard = {
    "#    45\\ 45\\ 45\\ 45\\", "\\45 .    .    .    .", "\\45 .    .    .    .",
    "\\45 .    .    .    .",    "\\45 .    .    .    .",
};

class UndoRedoTest : public KeyTest {
  protected:
    void SetUp() override {
        DrawBoard(state, kOpenBoard);
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
    }
    void EnterAt(int digit, int x, int y) {
        CursorTo(x, y);
        Digit(digit);
    }
    void EraseAt(int x, int y) {
        CursorTo(x, y);
        Key(BoardKey::Delete);
    }
    void Undo() { UndoByKey(parts, window); }
    void Redo() { RedoByKey(parts, window); }
};

TEST_F(UndoRedoTest, UndoneEntriesAndErasesComeBackInOrder) {
    EnterAt(4, 1, 1);
    const Puzzle afterOne = state;
    EnterAt(5, 2, 1);
    EraseAt(1, 1);
    const Puzzle afterThree = state;

    window.Clear();
    Undo();  // the erase
    EXPECT_EQ(At(1, 1).content(), 24);
    ExpectKeyLog({"all"});
    Undo();  // the 5
    // The board and the count as after the first entry; the arrays keep the undone entries.
    EXPECT_EQ(std::memcmp(afterOne.grid, state.grid, sizeof state.grid), 0);
    EXPECT_EQ(state.historyCount, 1);
    EXPECT_EQ(redo.count, 2);
    Undo();
    EXPECT_TRUE(At(1, 1).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 0);
    EXPECT_EQ(state.mode, Mode::Answering);
    window.Clear();
    Undo();  // nothing left
    ExpectKeyLog({});

    state.status = Status::Refused;
    Redo();
    EXPECT_EQ(At(1, 1).content(), 24);
    EXPECT_EQ(state.status, Status::None);
    ExpectKeyLog({"all"});
    Redo();
    Redo();
    ExpectSameState(afterThree, state);
    EXPECT_EQ(redo.count, 0);
    window.Clear();
    Redo();  // nothing left
    ExpectKeyLog({});
    ExpectSameState(afterThree, state);
}

TEST_F(UndoRedoTest, TheBackOneButtonUndoesForRedoToo) {
    EnterAt(4, 1, 1);
    EnterAt(6, 3, 3);
    const Puzzle entered = state;
    Action();
    Undo();
    Redo();
    Redo();
    ExpectSameState(entered, state);
}

// Whatever starts the answer afresh, or changes it otherwise than by undo, leaves nothing to redo.
TEST_F(UndoRedoTest, NewEntryEraseResetAndOtherPuzzlesMakeRedoStale) {
    const std::string otherFile = [] {
        Puzzle other;
        DrawBoard(other, kOpenBoard);
        other.mode = Mode::Answering;
        return SumFileBytes(other);
    }();
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"a new entry", [this] { EnterAt(7, 4, 4); }},
        {"the same digit entered again", [this] { EnterAt(5, 2, 1); }},
        {"an erase", [this] { EraseAt(1, 1); }},
        {"the reset button", [this] { Switch(); }},
        {"a cleared board", [this] { ClearToCreation(state, redo); }},
        {"a loaded file",
         [this, &otherFile] {
             ASSERT_TRUE(ReadSumFile(state, otherFile, "other.sum").ok);
             TakeReadPuzzle(state, view, redo);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        SetUp();
        EnterAt(4, 1, 1);
        EnterAt(5, 2, 1);
        Undo();
        ASSERT_EQ(redo.count, 1);
        c.change();
        EXPECT_EQ(redo.count, 0);
        const Puzzle before = state;
        window.Clear();
        Redo();
        ExpectKeyLog({});
        ExpectSameState(before, state);
    }
}

// Ctrl+Z is the back-one button only while that button is there: it never analyses, clears or
// leaves a mode. Ctrl+Y works only while answering as well.
TEST_F(UndoRedoTest, KeysDoNothingOutsideAnswering) {
    for (const Mode mode : {Mode::Creation, Mode::AnswerStart, Mode::AutoSolved}) {
        SetUp();
        state.grid[1][1].setDigit(4);
        state.historyColumn[0] = 1;
        state.historyRow[0] = 1;
        state.historyCount = 1;
        redo.count = 1;
        state.historyColumn[1] = 2;
        state.historyRow[1] = 2;
        redo.content[1] = 26;
        state.mode = mode;
        const Puzzle before = state;
        window.Clear();
        Undo();
        Redo();
        ExpectKeyLog({});
        ExpectSameState(before, state);
    }
}

TEST_F(UndoRedoTest, FullHistoryUndoesAndRedoesItsLastThreeHundred) {
    // 301 entries and erases of one cell: the first is dropped from the full history.
    for (int action = 1; action <= 301; ++action) {
        if (action % 2 == 1) {
            EnterAt(1, 2, 3);
        } else {
            EraseAt(2, 3);
        }
    }
    ASSERT_EQ(state.historyCount, kHistoryCapacity);
    const Puzzle full = state;
    for (int i = 0; i < kHistoryCapacity; ++i) {
        Undo();
    }
    EXPECT_EQ(state.historyCount, 0);
    EXPECT_EQ(redo.count, kHistoryCapacity);
    EXPECT_EQ(At(2, 3).content(), 21);  // the dropped first entry stays
    for (int i = 0; i < kHistoryCapacity; ++i) {
        Redo();
    }
    ExpectSameState(full, state);
    window.Clear();
    Redo();
    ExpectKeyLog({});

    // Undo one, then a new entry: it takes the undone entry's slot, and nothing is redone.
    Undo();
    EXPECT_TRUE(At(2, 3).isEmptyWhite());
    EnterAt(9, 4, 4);
    EXPECT_EQ(state.historyCount, kHistoryCapacity);
    EXPECT_EQ(state.historyColumn[kHistoryCapacity - 1], 4);
    EXPECT_EQ(redo.count, 0);
    Redo();
    EXPECT_TRUE(At(2, 3).isEmptyWhite());
}

TEST_F(UndoRedoTest, RedoStaysOutOfTheFile) {
    EnterAt(4, 1, 1);
    EnterAt(5, 2, 1);
    Undo();
    ASSERT_EQ(redo.count, 1);
    // The redo record is the session's: the file is the same with or without it.
    const std::string bytes = SumFileBytes(state);
    ForgetRedo(redo);
    EXPECT_EQ(SumFileBytes(state), bytes);

    // A file read back has nothing to redo.
    Undo();
    ASSERT_EQ(redo.count, 1);
    Puzzle opened = state;
    ASSERT_TRUE(ReadSumFile(opened, bytes, "answer.sum").ok);
    TakeReadPuzzle(opened, view, redo);
    EXPECT_EQ(redo.count, 0);
}

TEST_F(UndoRedoTest, HistoryCountsAStateBuiltInCodeMayHoldStayInBounds) {
    state.mode = Mode::Answering;
    state.historyColumn[kHistoryCapacity - 1] = 1;
    state.historyRow[kHistoryCapacity - 1] = 4;
    state.historyValue[kHistoryCapacity - 1] = 0;
    state.grid[1][4].setDigit(6);
    state.historyCount = 500;
    redo.count = 40;
    Undo();
    EXPECT_EQ(state.historyCount, kHistoryCapacity - 1);
    EXPECT_EQ(redo.count, 1);
    Redo();
    EXPECT_EQ(At(1, 4).content(), 26);
    EXPECT_EQ(state.historyCount, kHistoryCapacity);
    window.Clear();
    Redo();
    ExpectKeyLog({});

    for (const std::int16_t count : {std::int16_t{-1}, std::int16_t{300}, std::int16_t{400}}) {
        state.historyCount = count;
        redo.count = 5;
        const Puzzle before = state;
        EXPECT_FALSE(RedoLastEntry(state, redo));
        ExpectSameState(before, state);
    }
    // A redo entry off the board puts nothing on it.
    state.historyCount = 0;
    redo.count = 1;
    state.historyColumn[0] = 30;
    state.historyRow[0] = 1;
    const Puzzle before = state;
    EXPECT_TRUE(RedoLastEntry(state, redo));
    EXPECT_EQ(std::memcmp(state.grid, before.grid, sizeof state.grid), 0);
    EXPECT_EQ(state.historyCount, 1);
}

}  // namespace
}  // namespace tallix::test
