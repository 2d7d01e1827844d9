// The two buttons in every mode: each row of the mode table, and the order of the analysis.
#include <functional>
#include <string>
#include <vector>

#include "PressSupport.h"

namespace tallix::test {
namespace {

// A puzzle of four white cells with one solution: 2 1 over 1 3.
const std::vector<std::string> kTwoByTwo = {
    "#   3\\ 4\\ # #", "\\3 .   .   # #", "\\4 .   .   # #", "#   #   #   # #", "#   #   #   # #",
};

enum class Grid { kUntouched, kDigitsGone, kCleared };

struct ModeRow {
    const char* name;
    Mode from;
    bool action;  // the action button, else the switch button
    Mode to;
    int selectedNumber;  // -1: unchanged
    int status;          // -1: unchanged
    int historyCount;    // -1: unchanged
    Grid grid;
};

class ModeButtonTest : public PressTest {
  protected:
    // The puzzle with two digits in, a two-entry history, an old message and an odd chosen number.
    void SetUp() override {
        DrawBoard(state, kTwoByTwo);
        state.grid[1][1].setDigit(2);
        state.grid[2][2].setDigit(3);
        state.grid[1][2].setExcluded(5, 1);
        state.historyColumn[0] = 1;
        state.historyRow[0] = 1;
        state.historyColumn[1] = 2;
        state.historyRow[1] = 2;
        state.historyCount = 2;
        state.status = Status::Refused;
        state.selectedNumber = 8;
    }
    void ExpectGrid(Grid expected, const Puzzle& before) {
        switch (expected) {
            case Grid::kUntouched:
                EXPECT_EQ(std::memcmp(state.grid, before.grid, sizeof state.grid), 0);
                break;
            case Grid::kDigitsGone:
                EXPECT_TRUE(At(1, 1).isEmptyWhite());
                EXPECT_TRUE(At(2, 2).isEmptyWhite());
                EXPECT_EQ(At(1, 2).excluded(5), 0);
                EXPECT_EQ(At(0, 1).acrossClue(), 3);
                EXPECT_EQ(At(2, 0).downClue(), 4);
                break;
            case Grid::kCleared:
                EXPECT_EQ(At(0, 1).acrossClue(), 0);
                EXPECT_EQ(At(2, 0).downClue(), 0);
                EXPECT_TRUE(At(3, 3).isEmptyWhite());
                EXPECT_TRUE(At(1, 1).isEmptyWhite());
                EXPECT_EQ(state.historyColumn[1], 0);
                break;
        }
    }
};

TEST_F(ModeButtonTest, EveryButtonInEveryMode) {
    const ModeRow rows[] = {
        {"creation, switch: to answer start", Mode::Creation, false, Mode::AnswerStart, 1, -1, 0,
         Grid::kUntouched},
        {"creation, action: clear all", Mode::Creation, true, Mode::Creation, 3, 0, -1,
         Grid::kCleared},
        {"answer start, switch: to creation", Mode::AnswerStart, false, Mode::Creation, 3, 0, -1,
         Grid::kUntouched},
        {"answering, switch: back to the start", Mode::Answering, false, Mode::AnswerStart, -1, 0,
         0, Grid::kDigitsGone},
        {"auto-solved, switch: back to the start", Mode::AutoSolved, false, Mode::AnswerStart, -1,
         0, 0, Grid::kDigitsGone},
        {"auto-solved, action: clear all", Mode::AutoSolved, true, Mode::Creation, 3, 0, -1,
         Grid::kCleared},
    };
    for (const ModeRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        state.mode = row.from;
        const Puzzle before = state;
        window.Clear();
        row.action ? Action() : Switch();
        EXPECT_EQ(state.mode, row.to);
        EXPECT_EQ(state.selectedNumber,
                  row.selectedNumber < 0 ? before.selectedNumber : row.selectedNumber);
        EXPECT_EQ(state.status, row.status < 0 ? before.status : static_cast<Status>(row.status));
        EXPECT_EQ(state.historyCount,
                  row.historyCount < 0 ? before.historyCount : row.historyCount);
        ExpectGrid(row.grid, before);
        ExpectLog({"all"});
    }
}

TEST_F(ModeButtonTest, ActionWhileAnsweringUndoesOneEntry) {
    state.mode = Mode::Answering;
    Action();
    EXPECT_EQ(state.mode, Mode::Answering);
    EXPECT_EQ(state.historyCount, 1);
    EXPECT_TRUE(At(2, 2).isEmptyWhite());
    EXPECT_EQ(At(1, 1).content(), 22);
    EXPECT_EQ(state.status, Status::None);
    ExpectLog({"all"});
}

TEST_F(ModeButtonTest, FirstAcceptedDigitMovesAnswerStartToAnswering) {
    DrawBoard(state, kTwoByTwo);
    state.mode = Mode::AnswerStart;
    state.historyCount = 0;
    state.selectedNumber = 1;
    LeftOnCell(2, 1);
    EXPECT_EQ(state.mode, Mode::Answering);
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{{302, 140, 402, 276}, CellArea(2, 1)}));
}

TEST_F(ModeButtonTest, ClearAllKeepsTheHistoryCountUntilAnswerStart) {
    state.mode = Mode::AutoSolved;
    state.historyCount = 2;
    Action();
    EXPECT_EQ(state.historyCount, 2);
    Switch();
    EXPECT_EQ(state.mode, Mode::AnswerStart);
    EXPECT_EQ(state.historyCount, 0);
}

// The waiting message must be on the screen before the analysis starts: the repaint is forced
// while the board is still as the user left it and status 4 is set; the analysis follows, then
// auto-solved mode and one more repaint of everything, whatever the verdict.
TEST_F(ModeButtonTest, AutoSolvePaintsTheWaitingMessageBeforeTheAnalysis) {
    DrawBoard(state, kTwoByTwo);
    state.mode = Mode::AnswerStart;
    state.historyCount = 0;
    state.status = Status::Refused;
    const Puzzle before = state;
    int repaints = 0;
    window.onRepaintNow = [&] {
        ++repaints;
        EXPECT_EQ(state.status, Status::Analysing);
        EXPECT_EQ(state.mode, Mode::AnswerStart);
        EXPECT_EQ(std::memcmp(state.grid, before.grid, sizeof state.grid), 0);
        EXPECT_EQ(window.invalidateAllCount, 0);
    };
    Action();
    EXPECT_EQ(repaints, 1);
    ExpectLog({"repaint-now", "all"});
    EXPECT_TRUE(window.invalidatedRects.empty());
    EXPECT_EQ(state.mode, Mode::AutoSolved);
    EXPECT_TRUE(state.status == Status::Contradiction || state.status == Status::Unsolvable ||
                state.status == Status::Solved)
        << static_cast<int>(state.status);
    if (state.status == Status::Solved) {
        EXPECT_EQ(At(1, 1).content(), 22);
        EXPECT_EQ(At(2, 1).content(), 21);
        EXPECT_EQ(At(1, 2).content(), 21);
        EXPECT_EQ(At(2, 2).content(), 23);
    }
    EXPECT_EQ(state.selectedNumber, before.selectedNumber);
}

// What the auto-solve button shows beside the puzzle: the analysis's error place becomes the
// circle, its trial rounds the stars; an analysis that finds no contradiction keeps the circle
// where it was, and the session's variant decides the rules.
TEST_F(PressTest, TheAutoSolveButtonShowsItsErrorPlaceAndStarsInTheView) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool nonConsecutive;
        Status status;
    } cases[] = {
        {"solved", kTwoByTwo, false, Status::Solved},
        {"no combination makes 30 in two cells",
         {"#   3\\ 4\\ # #", "\\30 .  .   # #", "\\4 .   .   # #", "#   #   #   # #",
          "#   #   #   # #"},
         false,
         Status::Contradiction},
        // 2 1 / 1 3 has neighbours one apart: no filling keeps the rule.
        {"the variant rules the only solution out", kTwoByTwo, true, Status::Contradiction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawBoard(state, c.rows);
        state.mode = Mode::AnswerStart;
        editor.nonConsecutive = c.nonConsecutive;
        analysis = Analysis();
        view = ViewState();
        view.circleColumn = 4;  // left by an earlier check
        view.circleRow = 3;
        view.circleKind = kOnDownClue;
        view.trialRounds = 99;
        Action();
        EXPECT_EQ(state.status, c.status);
        EXPECT_EQ(analysis.nonConsecutive, c.nonConsecutive);
        EXPECT_EQ(view.trialRounds, analysis.trialRounds);
        EXPECT_EQ(view.circleColumn, analysis.errorColumn);
        EXPECT_EQ(view.circleRow, analysis.errorRow);
        EXPECT_EQ(view.circleKind, analysis.errorKind);
        const bool oldCircle =
            view.circleColumn == 4 && view.circleRow == 3 && view.circleKind == kOnDownClue;
        EXPECT_EQ(oldCircle, c.status == Status::Solved);
    }
}

}  // namespace
}  // namespace tallix::test
