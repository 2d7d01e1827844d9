// Pencil marks: toggled, cleared, filled, taken away by an entry, undone and redone in one order
// with the digits; and in the .sum file, in the candidate flags of empty white cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/FileTestSupport.h"
#include "model/files/SumFile.h"
#include "model/play/AnswerActions.h"
#include "model/play/ModeButtons.h"
#include "model/play/PencilMarks.h"

namespace tallix::test {
namespace {

// Across 4 and 16, down 3 and 10, over two cells each; 5 x 5, the smallest board a file holds.
void DrawMarksBoard(Puzzle& puzzle) {
    DrawBoard(puzzle, {
                          "#   3\\  10\\ #  #",
                          "\\4  .   .   #  #",
                          "\\16 .   .   #  #",
                          "#   #   #   #  #",
                          "#   #   #   #  #",
                      });
    puzzle.mode = Mode::AnswerStart;
    puzzle.selectedNumber = 1;
}

std::uint16_t Marks(const Puzzle& puzzle, int x, int y) {
    return PencilMarksOf(puzzle.cell(x, y));
}

std::uint16_t Digits(std::initializer_list<int> digits) {
    std::uint16_t set = 0;
    for (int d : digits) {
        set |= PencilMarkBit(d);
    }
    return set;
}

// Enters d at (x, y) as the editor does after the placement check.
void Enter(Puzzle& puzzle, RedoRecord& redo, int x, int y, int d) {
    puzzle.cell(x, y).setDigit(d);
    puzzle.mode = Mode::Answering;
    RecordAnswerAction(puzzle, redo, x, y, 0);
}

class PencilMarksTest : public ::testing::Test {
  protected:
    void SetUp() override { DrawMarksBoard(puzzle); }
    Puzzle puzzle;
    RedoRecord redo;
};

TEST_F(PencilMarksTest, ToggleClearAndFillAreStepsUndoneAndRedoneInOrder) {
    EXPECT_TRUE(TogglePencilMark(puzzle, redo, 1, 1, 3));
    EXPECT_TRUE(TogglePencilMark(puzzle, redo, 1, 1, 1));
    EXPECT_EQ(Marks(puzzle, 1, 1), Digits({1, 3}));
    EXPECT_TRUE(TogglePencilMark(puzzle, redo, 1, 1, 3));
    EXPECT_EQ(Marks(puzzle, 1, 1), Digits({1}));
    EXPECT_TRUE(ClearPencilMarks(puzzle, redo, 1, 1));
    EXPECT_FALSE(ClearPencilMarks(puzzle, redo, 1, 1));  // nothing left to clear: no step
    // The fill marks what the placement check allows, digit by digit (each below what is left
    // of both clues): (1, 1) under across 4 and down 3 takes 1 and 2, (2, 1) 1 to 3.
    EXPECT_TRUE(FillPencilMarks(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 1, 1), Digits({1, 2}));
    EXPECT_EQ(Marks(puzzle, 2, 1), Digits({1, 2, 3}));
    EXPECT_EQ(Marks(puzzle, 1, 2), Digits({1, 2}));
    EXPECT_EQ(Marks(puzzle, 2, 2), AllowedDigits(puzzle, 2, 2));
    EXPECT_FALSE(FillPencilMarks(puzzle, redo));  // filled again: nothing changes, no step
    EXPECT_EQ(redo.pencil.done, 5);

    const std::uint16_t filled[2][2] = {{Marks(puzzle, 1, 1), Marks(puzzle, 1, 2)},
                                        {Marks(puzzle, 2, 1), Marks(puzzle, 2, 2)}};
    // Back through the fill, the clear and the toggles, in the answer-start mode.
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y) {
            EXPECT_EQ(Marks(puzzle, x, y), 0) << x << "," << y;
        }
    }
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 1, 1), Digits({1}));
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 1, 1), Digits({1, 3}));
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 1, 1), 0);
    EXPECT_FALSE(UndoAnswerAction(puzzle, redo));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(RedoAnswerAction(puzzle, redo)) << i;
    }
    EXPECT_FALSE(RedoAnswerAction(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 1, 1), filled[0][0]);
    EXPECT_EQ(Marks(puzzle, 1, 2), filled[0][1]);
    EXPECT_EQ(Marks(puzzle, 2, 1), filled[1][0]);
    EXPECT_EQ(Marks(puzzle, 2, 2), filled[1][1]);
    EXPECT_EQ(puzzle.historyCount, 0);  // marks never take a slot of the answer history
}

TEST_F(PencilMarksTest, EntryTakesItsDigitFromBothRunsAndUndoPutsItBack) {
    ASSERT_TRUE(FillPencilMarks(puzzle, redo));
    const std::uint16_t own = Marks(puzzle, 1, 1);
    const std::uint16_t right = Marks(puzzle, 2, 1);
    const std::uint16_t below = Marks(puzzle, 1, 2);
    const std::uint16_t diagonal = Marks(puzzle, 2, 2);
    Enter(puzzle, redo, 1, 1, 1);
    EXPECT_EQ(Marks(puzzle, 1, 1), 0);
    EXPECT_EQ(Marks(puzzle, 2, 1), right & ~PencilMarkBit(1));
    EXPECT_EQ(Marks(puzzle, 1, 2), below & ~PencilMarkBit(1));
    EXPECT_EQ(Marks(puzzle, 2, 2), diagonal);  // in neither run
    EXPECT_EQ(puzzle.historyCount, 1);
    EXPECT_EQ(puzzle.historyValue[0], 0);  // the history entry is the digits' as before

    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_TRUE(puzzle.cell(1, 1).isEmptyWhite());
    EXPECT_EQ(Marks(puzzle, 1, 1), own);
    EXPECT_EQ(Marks(puzzle, 2, 1), right);
    EXPECT_EQ(Marks(puzzle, 1, 2), below);
    ASSERT_TRUE(RedoAnswerAction(puzzle, redo));
    EXPECT_EQ(puzzle.cell(1, 1).digit(), 1);
    EXPECT_EQ(Marks(puzzle, 2, 1), right & ~PencilMarkBit(1));
    EXPECT_EQ(puzzle.cell(1, 1).excluded(1), 0);  // a digit cell holds no flags
}

TEST_F(PencilMarksTest, EntriesOlderThanTheJournalUndoAsDigitsAndRedoFirst) {
    // As after a load: an entry in the history that the journal never saw.
    puzzle.mode = Mode::Answering;
    puzzle.cell(1, 1).setDigit(1);
    RecordHistoryEntry(puzzle, redo, 1, 1, 0);
    ASSERT_TRUE(TogglePencilMark(puzzle, redo, 2, 2, 9));
    Enter(puzzle, redo, 2, 1, 3);
    // Undo: the entry, the mark, the old entry; redo puts them back in the opposite order.
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_TRUE(puzzle.cell(2, 1).isEmptyWhite());
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 2, 2), 0);
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_TRUE(puzzle.cell(1, 1).isEmptyWhite());
    EXPECT_FALSE(UndoAnswerAction(puzzle, redo));
    ASSERT_TRUE(RedoAnswerAction(puzzle, redo));
    EXPECT_EQ(puzzle.cell(1, 1).digit(), 1);
    EXPECT_EQ(Marks(puzzle, 2, 2), 0);
    ASSERT_TRUE(RedoAnswerAction(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 2, 2), Digits({9}));
    ASSERT_TRUE(RedoAnswerAction(puzzle, redo));
    EXPECT_EQ(puzzle.cell(2, 1).digit(), 3);
    EXPECT_EQ(puzzle.historyCount, 2);
}

// A loaded file's erase, undone after the marks noted since were forgotten: the digit comes back
// without marks under it.
TEST_F(PencilMarksTest, OldEraseUndoneLeavesNoMarksUnderTheDigit) {
    puzzle.mode = Mode::Answering;
    RecordHistoryEntry(puzzle, redo, 1, 1, 4);  // (1, 1) held 4 and was erased
    ASSERT_TRUE(TogglePencilMark(puzzle, redo, 1, 1, 2));
    ForgetRedo(redo);  // as after a save and a load
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    EXPECT_EQ(puzzle.cell(1, 1).digit(), 4);
    EXPECT_EQ(Marks(puzzle, 1, 1), 0);
}

TEST_F(PencilMarksTest, NewStepDropsWhatWasUndoneAndForgetDropsTheJournal) {
    puzzle.mode = Mode::Answering;
    Enter(puzzle, redo, 1, 1, 1);
    ASSERT_TRUE(UndoAnswerAction(puzzle, redo));
    ASSERT_TRUE(TogglePencilMark(puzzle, redo, 1, 1, 5));
    EXPECT_FALSE(RedoAnswerAction(puzzle, redo));  // the undone entry is gone
    EXPECT_EQ(redo.count, 0);
    ForgetRedo(redo);
    EXPECT_FALSE(UndoAnswerAction(puzzle, redo));
    EXPECT_EQ(Marks(puzzle, 1, 1), Digits({5}));
}

TEST_F(PencilMarksTest, MarksOnlyInTheAnswerModesAndEmptyCells) {
    puzzle.mode = Mode::Creation;
    EXPECT_FALSE(TogglePencilMark(puzzle, redo, 1, 1, 1));
    EXPECT_FALSE(FillPencilMarks(puzzle, redo));
    puzzle.mode = Mode::AutoSolved;
    EXPECT_FALSE(TogglePencilMark(puzzle, redo, 1, 1, 1));
    puzzle.mode = Mode::Answering;
    EXPECT_FALSE(TogglePencilMark(puzzle, redo, 0, 1, 1));  // a clue cell
    puzzle.cell(1, 1).setDigit(1);
    EXPECT_FALSE(TogglePencilMark(puzzle, redo, 1, 1, 2));
    EXPECT_FALSE(TogglePencilMark(puzzle, redo, 2, 1, 0));
    EXPECT_EQ(redo.pencil.steps.size(), 0u);
}

TEST_F(PencilMarksTest, JournalKeepsTheNewestStepsWhenFull) {
    for (int i = 0; i < PencilJournal::kCapacity + 5; ++i) {
        ASSERT_TRUE(TogglePencilMark(puzzle, redo, 1, 1, 1 + i % 9));
    }
    int undone = 0;
    while (UndoAnswerAction(puzzle, redo)) {
        ++undone;
    }
    EXPECT_EQ(undone, PencilJournal::kCapacity);
}

TEST_F(PencilMarksTest, ResetAndModeSwitchClearMarks) {
    ASSERT_TRUE(FillPencilMarks(puzzle, redo));
    ResetToStart(puzzle);
    EXPECT_EQ(Marks(puzzle, 2, 1), 0);
}

// The way to creation mode takes out the marks made since the journal began, also those the
// journal's capacity let go and those Ctrl+N kept, and puts back what a cell held of its own (a
// file's flags), which the switch never touched.
TEST_F(PencilMarksTest, TheWayToCreationTakesOutThePlayersMarksAndKeepsTheBoardsFlags) {
    SetPencilMarks(puzzle.cell(1, 2), Digits({4}));  // read from a file
    SetPencilMarks(puzzle.cell(2, 2), Digits({6}));
    for (int i = 0; i < PencilJournal::kCapacity + 3; ++i) {
        ASSERT_TRUE(TogglePencilMark(puzzle, redo, 1, 1, 1 + i % 9));
    }
    ASSERT_TRUE(TogglePencilMark(puzzle, redo, 1, 2, 9));
    DropRedo(redo);
    ASSERT_NE(Marks(puzzle, 1, 1), 0);
    SwitchMode(puzzle, redo);
    ASSERT_EQ(puzzle.mode, Mode::Creation);
    EXPECT_EQ(Marks(puzzle, 1, 1), 0);
    EXPECT_EQ(Marks(puzzle, 1, 2), Digits({4}));
    EXPECT_EQ(Marks(puzzle, 2, 2), Digits({6}));
    EXPECT_EQ(Marks(puzzle, 2, 1), 0);
}

// The file: a board without marks writes what it always wrote; the marks are the flag bytes of
// empty white cells ('1'), read back as they were; the digits and the history are the same
// puzzle to a reader that knows nothing of marks.
TEST_F(PencilMarksTest, FileKeepsMarksInTheFlagBytesAndNothingElse) {
    puzzle.mode = Mode::Answering;
    Enter(puzzle, redo, 1, 1, 1);
    const std::string without = SumFileBytes(puzzle);
    ASSERT_TRUE(TogglePencilMark(puzzle, redo, 2, 2, 7));
    ASSERT_TRUE(TogglePencilMark(puzzle, redo, 2, 2, 9));
    const std::string with = SumFileBytes(puzzle);
    ASSERT_EQ(with.size(), without.size());
    // Cells are stored column by column after seven header bytes, ten bytes each.
    const std::size_t cell22 = 7 + 10 * (2 * puzzle.height + 2);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
        if (with[i] != without[i]) {
            ++differing;
            EXPECT_TRUE(i == cell22 + 7 || i == cell22 + 9) << i;
            EXPECT_EQ(with[i], '1');
        }
    }
    EXPECT_EQ(differing, 2u);

    auto read = std::make_unique<Puzzle>();
    ASSERT_TRUE(ReadSumFile(*read, with, "marks.sum").ok);
    EXPECT_EQ(Marks(*read, 2, 2), Digits({7, 9}));
    EXPECT_EQ(SumFileBytes(*read), with);
    auto old = std::make_unique<Puzzle>();
    ASSERT_TRUE(ReadSumFile(*old, without, "plain.sum").ok);
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            EXPECT_EQ(read->cell(x, y).content(), old->cell(x, y).content());
        }
    }
    EXPECT_EQ(read->historyCount, old->historyCount);
    EXPECT_EQ(read->mode, old->mode);
}

}  // namespace
}  // namespace tallix::test
