// The candidate flag bytes belong to the pencil marks only in answer start and answering: after
// an auto-solve they are the analyser's candidates, in creation mode what the board always had.
// Presses in those modes leave them as the rules of entering and erasing say.
#include <tuple>

#include "PressSupport.h"
#include "model/board/StatusText.h"
#include "model/files/SumFile.h"
#include "model/play/AnswerActions.h"
#include "model/play/PencilMarks.h"

namespace tallix::test {
namespace {

// Top left a 2 x 3 corner (across 6 and 6, down 3, 5 and 4) with two solutions, which the
// analyser leaves open with the candidates 1 2, 2 3 and 1 3 in each row; bottom right a 2 x 2
// block it solves.
const std::vector<std::string> kUnsolvedCornerBoard = {
    "#   3\\ 5\\ 4\\ #   #   #",  //
    "\\6 .   .   .   #   #   #",  //
    "\\6 .   .   .   3\\ 4\\ #",  //
    "#   #   #   \\4 .   .   #",  //
    "#   #   #   \\3 .   .   #",  //
    "#   #   #   #   #   #   #",
};

std::uint16_t DigitSet(std::initializer_list<int> digits) {
    std::uint16_t set = 0;
    for (const int d : digits) {
        set = static_cast<std::uint16_t>(set | PencilMarkBit(d));
    }
    return set;
}

class ModeFlagBytesTest : public PressTest {
  protected:
    void SetUp() override { DrawBoard(state, kUnsolvedCornerBoard); }
    void ChooseDigitOnBar(int d) { Left(W() + 90, 24 * d + 38); }
    void MarkingSwitch() { Left(W() + 94, 292); }
    // The digits an empty cell still shows in red after an auto-solve: those not excluded.
    std::uint16_t Candidates(int x, int y) const {
        std::uint16_t set = 0;
        for (int d = 1; d <= 9; ++d) {
            if (At(x, y).excluded(d) == 0) {
                set = static_cast<std::uint16_t>(set | PencilMarkBit(d));
            }
        }
        return set;
    }
    static void AppendEntry(Puzzle& puzzle, int x, int y, int valueBefore) {
        const int slot = puzzle.historyCount;
        puzzle.historyColumn[slot] = static_cast<std::int16_t>(x);
        puzzle.historyRow[slot] = static_cast<std::int16_t>(y);
        puzzle.historyValue[slot] = static_cast<std::int16_t>(valueBefore);
        puzzle.historyCount = static_cast<std::int16_t>(slot + 1);
    }
};

TEST_F(ModeFlagBytesTest, EntriesAfterAnAutoSolveChangeTheContentAndHistoryAlone) {
    Switch();
    Action();
    ASSERT_EQ(state.mode, Mode::AutoSolved);
    ASSERT_EQ(state.status, Status::Unsolvable);
    for (const int y : {1, 2}) {
        EXPECT_EQ(Candidates(1, y), DigitSet({1, 2})) << y;
        EXPECT_EQ(Candidates(2, y), DigitSet({2, 3})) << y;
        EXPECT_EQ(Candidates(3, y), DigitSet({1, 3})) << y;
    }
    EXPECT_EQ(At(4, 3).digit(), 1);
    EXPECT_EQ(At(5, 4).digit(), 1);
    // The rules from here on: an entry puts the digit in the content byte, appends (x, y, 0) to
    // the history and sets the status by the placement check; a right press after an
    // auto-solve does nothing. The flags of every cell stay the analyser's.
    auto expected = std::make_unique<Puzzle>(state);
    for (const auto& [x, y, d] : {std::tuple{1, 1, 1}, {2, 2, 3}, {3, 1, 3}}) {
        expected->grid[x][y].setDigit(d);
        AppendEntry(*expected, x, y, 0);
    }
    expected->selectedNumber = 3;
    expected->status = Status::None;

    ChooseDigitOnBar(1);
    LeftOnCell(1, 1);
    ChooseDigitOnBar(3);
    LeftOnCell(2, 2);  // 3 would have come out of (1, 2)'s flags as a mark
    LeftOnCell(3, 1);
    RightOnCell(2, 2);  // no erase in auto-solved mode
    RightOnCell(1, 2);  // nor a cleared cell

    EXPECT_EQ(state.mode, Mode::AutoSolved);
    EXPECT_EQ(Candidates(2, 1), DigitSet({2, 3}));  // 1 entered in its run stays excluded
    EXPECT_EQ(Candidates(1, 2), DigitSet({1, 2}));
    EXPECT_EQ(Candidates(3, 2), DigitSet({1, 3}));
    EXPECT_TRUE(SumFileBytes(state) == SumFileBytes(*expected));
    EXPECT_TRUE(SameState(state, *expected));
}

TEST_F(ModeFlagBytesTest, MarksGoOnTheWayToCreationModeWhoseBytesStayTheBoardsOwn) {
    // Creation mode's bytes as they were before any marks: the board as drawn.
    auto expected = std::make_unique<Puzzle>(state);
    Switch();
    MarkingSwitch();
    ASSERT_TRUE(view.digitBarMarks);
    ChooseDigitOnBar(2);
    LeftOnCell(1, 1);
    LeftOnCell(2, 2);
    ChooseDigitOnBar(7);
    LeftOnCell(5, 3);
    ASSERT_EQ(PencilMarksOf(At(1, 1)), DigitSet({2}));
    ASSERT_EQ(state.mode, Mode::AnswerStart);

    Switch();
    ASSERT_EQ(state.mode, Mode::Creation);
    EXPECT_TRUE(SumFileBytes(state) == SumFileBytes(*expected));

    // They are gone for good: back in answer start nothing shows and nothing can be undone.
    Switch();
    EXPECT_EQ(PencilMarksOf(At(1, 1)), 0);
    EXPECT_FALSE(CanUndoAnswerAction(state, redo));
}

}  // namespace
}  // namespace tallix::test
