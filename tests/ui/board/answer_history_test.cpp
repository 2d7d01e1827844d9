// The answer history at its limits: a full history drops its oldest entry, and counts or entries
// that the reader refuses but a state built in code can hold never lead outside the arrays or
// the grid.
#include <string>
#include <vector>

#include "PressSupport.h"
#include "model/play/AnswerHistory.h"

namespace tallix::test {
namespace {

class HistoryTest : public PressTest {
  protected:
    void SetUp() override {
        DrawBoard(state, {
                             "#    45\\ 45\\ 45\\ 45\\",
                             "\\45 .    .    .    .",
                             "\\45 .    .    .    .",
                             "\\45 .    .    .    .",
                             "\\45 .    .    .    .",
                         });
        state.mode = Mode::Answering;
        state.historyCount = 0;
    }
};

// 301 alternate entries and erases of digit 1 at one cell: the first entry is dropped, and 300
// undos take back the other 300 actions in reverse order.
TEST_F(HistoryTest, FullHistoryDropsTheOldestEntryAndKeepsRecording) {
    state.selectedNumber = 1;
    for (int action = 1; action <= 301; ++action) {
        if (action % 2 == 1) {
            LeftOnCell(2, 3);
        } else {
            RightOnCell(2, 3);
        }
        ASSERT_EQ(state.historyCount, std::min(action, 300));
    }
    EXPECT_EQ(At(2, 3).content(), 21);
    // Entry i is now action i + 2: erases (value 1) at even i, entries (value 0) at odd i.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(state.historyValue[i], i % 2 == 0 ? 1 : 0) << i;
        EXPECT_EQ(state.historyColumn[i], 2);
        EXPECT_EQ(state.historyRow[i], 3);
    }
    for (int undo = 0; undo < 300; ++undo) {
        Action();
    }
    EXPECT_EQ(state.historyCount, 0);
    EXPECT_EQ(At(2, 3).content(), 21);  // the first entry can no longer be taken back
    window.Clear();
    Action();
    ExpectLog({});
}

TEST_F(HistoryTest, CountOutsideTheArraysIsClampedWhenRecording) {
    const struct {
        std::int16_t count;
        int index;
    } cases[] = {{500, 299}, {301, 299}, {300, 299}, {-2, 0}, {-32768, 0}};
    for (const auto& c : cases) {
        SetUp();
        for (int i = 0; i < kHistoryCapacity; ++i) {
            state.historyValue[i] = static_cast<std::int16_t>(i % 10);
        }
        const Puzzle before = state;
        state.historyCount = c.count;
        RecordHistoryEntry(state, redo, 4, 3, 7);
        EXPECT_EQ(state.historyCount, c.index + 1) << c.count;
        EXPECT_EQ(state.historyColumn[c.index], 4);
        EXPECT_EQ(state.historyRow[c.index], 3);
        EXPECT_EQ(state.historyValue[c.index], 7);
        if (c.index == 299) {
            EXPECT_EQ(state.historyValue[0], 1);  // the others moved down
            EXPECT_EQ(state.historyValue[298], 299 % 10);
        }
        EXPECT_EQ(std::memcmp(state.grid, before.grid, sizeof state.grid), 0);
    }
}

TEST_F(HistoryTest, UndoWithACountOutsideTheArrays) {
    state.historyColumn[299] = 1;
    state.historyRow[299] = 4;
    state.historyValue[299] = 6;
    state.historyCount = 500;
    EXPECT_TRUE(UndoLastEntry(state, redo));
    EXPECT_EQ(At(1, 4).content(), 26);
    EXPECT_EQ(state.historyCount, 299);

    for (const std::int16_t count : {std::int16_t{0}, std::int16_t{-3}}) {
        state.historyCount = count;
        const Puzzle before = state;
        window.Clear();
        Action();
        ExpectLog({});
        ExpectSameState(before, state);
    }
}

TEST_F(HistoryTest, UndoOfAnEntryOffTheBoardWritesNoCell) {
    const struct {
        std::int16_t x, y;
    } places[] = {{30, 1}, {-1, 1}, {1, -1}, {1, 36}, {7, 2}, {2, 20}, {25, 35}};
    for (const auto& p : places) {
        state.historyColumn[0] = p.x;
        state.historyRow[0] = p.y;
        state.historyValue[0] = 0;
        state.historyCount = 1;
        state.status = Status::Refused;
        Puzzle before = state;
        window.Clear();
        Action();
        EXPECT_EQ(state.historyCount, 0) << p.x << "," << p.y;
        EXPECT_EQ(state.status, Status::None);
        ExpectLog({"all"});
        before.historyCount = 0;
        before.status = Status::None;
        ExpectSameState(before, state);
    }
}

TEST_F(HistoryTest, UndoOfAValueThatIsNoDigitEmptiesTheCell) {
    for (const std::int16_t value : {std::int16_t{10}, std::int16_t{30}, std::int16_t{-4}}) {
        state.grid[3][3].setDigit(5);
        state.historyColumn[0] = 3;
        state.historyRow[0] = 3;
        state.historyValue[0] = value;
        state.historyCount = 1;
        Action();
        EXPECT_TRUE(At(3, 3).isEmptyWhite()) << value;
    }
}

}  // namespace
}  // namespace tallix::test
