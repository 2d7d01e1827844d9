// Ctrl+Z and Ctrl+Y over the whole board: the reset, the cleared board and the creation edits
// taken back and put back as one step each, in order with the entries and marks around them;
// the back-one button and the file stay the answer's alone.
#include <cstring>
#include <string>
#include <vector>

#include "KeySupport.h"
#include "model/files/SumFile.h"
#include "model/play/AnswerActions.h"
#include "model/play/BoardUndo.h"
#include "model/play/CreationEdits.h"
#include "model/play/PencilMarks.h"
#include "ui/board/UndoRedoKeys.h"

namespace tallix::test {
namespace {

// Four by four white cells under clues that take any digits.
const std::vector<std::string> kWideOpenBoard = {
    "#    45\\ 45\\ 45\\ 45\\", "\\45 .    .    .    .", "\\45 .    .    .    .",
    "\\45 .    .    .    .",    "\\45 .    .    .    .",
};

class BoardUndoTest : public KeyTest {
  protected:
    void SetUp() override {
        DrawBoard(state, kWideOpenBoard);
        state.mode = Mode::AnswerStart;
        state.historyCount = 0;
    }
    void EnterAt(int digit, int x, int y) {
        CursorTo(x, y);
        Digit(digit);
    }
    void MarkAt(int digit, int x, int y) {
        ASSERT_TRUE(TogglePencilMark(state, redo, x, y, digit));
    }
    void Undo() {
        window.Clear();
        interaction::UndoByKey(parts, window);
    }
    void Redo() {
        window.Clear();
        interaction::RedoByKey(parts, window);
    }
    // Same board and same file bytes, history slots and all.
    void ExpectBoard(const Puzzle& expected) {
        ExpectSameState(expected, state);
        EXPECT_EQ(SumFileBytes(expected), SumFileBytes(state));
    }
};

TEST_F(BoardUndoTest, ResetComesBackWithEntriesAndMarksAndGoesAgainOnRedo) {
    for (const bool autoSolved : {false, true}) {
        SCOPED_TRACE(autoSolved ? "after an auto-solve" : "while answering");
        SetUp();
        redo = RedoRecord{};
        MarkAt(7, 3, 3);
        EnterAt(4, 1, 1);
        EnterAt(5, 2, 1);
        if (autoSolved) {
            state.mode = Mode::AutoSolved;
        }
        const Puzzle answered = state;
        Switch();  // 最初に戻る
        ASSERT_EQ(state.mode, Mode::AnswerStart);
        ASSERT_TRUE(At(1, 1).isEmptyWhite());
        const Puzzle reset = state;

        EXPECT_TRUE(interaction::CanUndoByKey(parts));
        EXPECT_FALSE(interaction::CanRedoByKey(parts));
        Undo();
        ExpectBoard(answered);
        ExpectKeyLog({"all"});
        EXPECT_TRUE(interaction::CanRedoByKey(parts));
        Redo();
        ExpectBoard(reset);
        ExpectKeyLog({"all"});
        Undo();
        if (!autoSolved) {
            // The answer's own steps are there again under the reset: the 5, the 4, the mark.
            Undo();
            EXPECT_TRUE(At(2, 1).isEmptyWhite());
            Undo();
            Undo();
            EXPECT_EQ(PencilMarksOf(At(3, 3)), 0);
            EXPECT_FALSE(interaction::CanUndoByKey(parts));
            Redo();
            Redo();
            Redo();
            ExpectBoard(answered);
        }
    }
}

TEST_F(BoardUndoTest, EntriesAfterAResetAreUndoneBeforeIt) {
    EnterAt(4, 1, 1);
    const Puzzle beforeReset = state;
    Switch();
    const Puzzle afterReset = state;
    EnterAt(6, 2, 2);
    MarkAt(3, 4, 4);
    EnterAt(7, 3, 3);
    const Puzzle last = state;

    Undo();  // the 7
    EXPECT_TRUE(At(3, 3).isEmptyWhite());
    Undo();  // the mark
    EXPECT_EQ(PencilMarksOf(At(4, 4)), 0);
    Undo();  // the 6, the first entry after the reset: the mode and the chosen digit stay
    EXPECT_TRUE(At(2, 2).isEmptyWhite());
    EXPECT_EQ(state.historyCount, 0);
    EXPECT_EQ(std::memcmp(state.grid, afterReset.grid, sizeof state.grid), 0);
    Undo();  // the reset
    ExpectBoard(beforeReset);
    Undo();  // the 4
    EXPECT_TRUE(At(1, 1).isEmptyWhite());
    EXPECT_FALSE(interaction::CanUndoByKey(parts));
    for (int i = 0; i < 5; ++i) {
        Redo();
    }
    ExpectBoard(last);
    EXPECT_FALSE(interaction::CanRedoByKey(parts));

    // A new action drops the reset that could have been redone.
    Undo();
    Undo();
    Undo();
    Undo();
    ExpectBoard(beforeReset);
    EnterAt(9, 4, 1);
    const Puzzle newer = state;
    Redo();
    ExpectKeyLog({});
    ExpectBoard(newer);
}

TEST_F(BoardUndoTest, BackOneButtonStillTakesBackOneEntryAndNoReset) {
    EnterAt(4, 1, 1);
    Switch();
    EnterAt(6, 2, 2);
    Action();  // 1つ戻る
    EXPECT_TRUE(At(2, 2).isEmptyWhite());
    EXPECT_EQ(state.mode, Mode::Answering);
    EXPECT_EQ(state.historyCount, 0);
    const Puzzle afterButton = state;
    window.Clear();
    Action();  // nothing more of the answer: the reset stays
    ExpectBoard(afterButton);
    // Ctrl+Z reaches it, and Ctrl+Y the undone entry after it again.
    Undo();
    EXPECT_EQ(At(1, 1).content(), kDigitBase + 4);
    Redo();
    Redo();
    EXPECT_EQ(At(2, 2).content(), kDigitBase + 6);
}

TEST_F(BoardUndoTest, ClearComesBackInCreationAndAutoSolvedMode) {
    for (const Mode mode : {Mode::Creation, Mode::AutoSolved}) {
        SetUp();
        state.mode = mode;
        state.grid[1][1].setDigit(2);
        const Puzzle authors = state;
        Action();  // 全クリア
        ASSERT_EQ(state.mode, Mode::Creation);
        ASSERT_EQ(At(0, 1).acrossClue(), 0);
        const Puzzle cleared = state;
        Undo();
        ExpectBoard(authors);
        ExpectKeyLog({"all"});
        Redo();
        ExpectBoard(cleared);
        ExpectKeyLog({"all"});
    }
}

TEST_F(BoardUndoTest, CreationEditsByPressAndKeyUndoOneByOne) {
    EmptyBoard(state, 10, 10);
    state.selectedNumber = 12;
    std::vector<Puzzle> boards{state};
    LeftOnCell(3, 3);  // black
    boards.push_back(state);
    LeftOnCell(3, 3);  // the centre is on the down side: the clue
    ASSERT_EQ(At(3, 3).downClue(), 12);
    boards.push_back(state);
    CursorTo(5, 5);
    Key(BoardKey::Space);  // black by key
    boards.push_back(state);
    Key(BoardKey::Tab);
    Type(
        "12\n");  // an across clue by key (the sum chosen stays: undo brings back the puzzle whole)
    ASSERT_EQ(At(5, 5).acrossClue(), 12);
    boards.push_back(state);
    RightOnCell(3, 3);  // the down clue off by press
    boards.push_back(state);
    // Presses and keys that change nothing are no step: the down side of (5, 5) has no clue, a
    // clue keeps its cell black, a white cell takes no right press.
    Key(BoardKey::Delete);
    Key(BoardKey::Space);
    RightOnCell(4, 4);
    ExpectBoard(boards.back());

    for (std::size_t i = boards.size() - 1; i-- > 0;) {
        SCOPED_TRACE(i);
        Undo();
        ExpectBoard(boards[i]);
    }
    EXPECT_FALSE(interaction::CanUndoByKey(parts));
    for (std::size_t i = 1; i < boards.size(); ++i) {
        SCOPED_TRACE(i);
        Redo();
        ExpectBoard(boards[i]);
        ExpectKeyLog({"all"});
    }
}

// The other presses of the two buttons are steps too: the way to creation mode, which takes the
// marks out, and the analysis.
TEST_F(BoardUndoTest, SwitchToCreationAndAnalysisComeBack) {
    MarkAt(7, 3, 3);
    const Puzzle marked = state;
    Switch();  // 作製モードへ
    ASSERT_EQ(state.mode, Mode::Creation);
    ASSERT_EQ(PencilMarksOf(At(3, 3)), 0);
    Undo();
    ExpectBoard(marked);
    Undo();  // the mark, an answer step older than the switch
    EXPECT_EQ(PencilMarksOf(At(3, 3)), 0);
    Redo();
    Action();  // 自動解答
    ASSERT_EQ(state.mode, Mode::AutoSolved);
    Undo();
    ExpectBoard(marked);
    ExpectKeyLog({"all"});
}

TEST_F(BoardUndoTest, OnlyTheNewestBoardStepsAreKept) {
    EmptyBoard(state, 20, 20);
    const int kept = static_cast<int>(BoardTimeline::kCapacity);
    for (int i = 0; i < kept + 5; ++i) {
        ASSERT_TRUE(PutBlackOrClue(state, redo, 1 + i % 19, 1 + i / 19, std::nullopt));
    }
    int undone = 0;
    while (UndoLastAction(state, redo)) {
        ++undone;
    }
    EXPECT_EQ(undone, kept);
    // The five oldest edits stay done.
    EXPECT_TRUE(At(5, 1).isBlack());
    EXPECT_TRUE(At(6, 1).isEmptyWhite());
}

TEST_F(BoardUndoTest, AnotherPuzzleForgetsTheBoardSteps) {
    EnterAt(4, 1, 1);
    Switch();
    ForgetRedo(redo);  // as a loaded file does
    EXPECT_FALSE(interaction::CanUndoByKey(parts));
    Switch();  // to creation
    Switch();  // back to answer start
    Undo();
    DropRedo(redo);  // Ctrl+N: what can be undone stays
    EXPECT_FALSE(interaction::CanRedoByKey(parts));
    EXPECT_TRUE(interaction::CanUndoByKey(parts));
}

}  // namespace
}  // namespace tallix::test
