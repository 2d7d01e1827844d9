// The placement check: repeats, completed runs with the wrong sum, incomplete runs at or over
// their clue, runs without a clue, and walks that meet the grid's edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/board/Puzzle.h"
#include "model/play/PlacementCheck.h"
#include "support/BoardText.h"
#include "support/SameState.h"

namespace tallix::test {
namespace {

// Each case holds a board drawn as text, the cell and digit tried there, and the status the check
// must leave: 0 when allowed, 6 when refused.
struct PlacementCase {
    const char* name;
    std::vector<std::string> board;
    int x, y, digit;
    int status;
};

// The tested cell is always (2, 1) unless the case says otherwise.
const PlacementCase kCases[] = {
    {"completes the across run at its clue",
     {"#    #  17\\  #  #", "\\12 7  .     #  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     5,
     0},
    {"the across run keeps an empty cell and reaches its clue",
     {"#    #  17\\  #  #", "\\12 7  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     5,
     6},
    {"the across run keeps an empty cell and goes over its clue",
     {"#    #  17\\  #  #", "\\12 7  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     6,
     6},
    {"the across run keeps an empty cell below its clue",
     {"#    #  17\\  #  #", "\\12 7  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     4,
     0},
    {"completes the across run below its clue",
     {"#    #  17\\  #  #", "\\12 7  .     #  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     4,
     6},
    {"completes the across run over its clue",
     {"#    #  17\\  #  #", "\\12 7  .     #  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     6,
     6},
    {"digits to the right count too",
     {"#    #  17\\  #  #", "\\12 .  .     3  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     9,
     6},
    {"repeats a digit to the left",
     {"#    #  17\\  #  #", "\\30 7  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     7,
     6},
    {"repeats a digit to the right",
     {"#    #  17\\  #  #", "\\30 .  .     7  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     7,
     6},
    {"repeats a digit of the down run, whatever the across run says",
     {"#    #  30\\  #  #", "\\30 .  .     .  #", "#    #  7     #  #", "#    #  .     #  #",
      "#    #  #     #  #"},
     2,
     1,
     7,
     6},
    {"the same digit beyond a black cell is another run",
     {"#    #  30\\  #   #", "\\30 .  .     \\3 7", "#    #  .     #   #", "#    #  #     #   #",
      "#    #  #     #   #"},
     2,
     1,
     7,
     0},
    {"completes the down run with the wrong sum",
     {"#    #  10\\  #  #", "\\30 .  .     .  #", "#    #  5     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     4,
     6},
    {"completes the down run at its clue but repeats its digit",
     {"#    #  10\\  #  #", "\\30 .  .     .  #", "#    #  5     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     5,
     6},
    {"completes the down run at its clue without repeating",
     {"#    #  10\\  #  #", "\\30 .  .     .  #", "#    #  4     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     6,
     0},
    {"the down run keeps an empty cell and reaches its clue",
     {"#    #  9\\   #  #", "\\30 .  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     9,
     6},
    {"the down run keeps an empty cell below its clue",
     {"#    #  9\\   #  #", "\\30 .  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     8,
     0},
    {"digits below count in the down run",
     {"#    #  12\\  #  #", "\\30 .  .     .  #", "#    #  .     #  #", "#    #  5     #  #",
      "#    #  #     #  #"},
     2,
     1,
     7,
     6},
    {"the black cell before the across run has no clue",
     {"#    #  17\\  #  #", "#    .  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     1,
     6},
    {"the black cell above the down run has no clue",
     {"#    #  #     #  #", "\\30 .  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     1,
     6},
    {"a run of one cell completes at once",
     {"#    #  3\\   #  #", "#    \\3 .    #  #", "#    #  #     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     3,
     0},
    {"a whitened border cell leaves the across run without a clue",
     {"#    #  17\\  #  #", ".    .  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     1,
     6},
    {"a whitened border cell leaves the down run without a clue",
     {"#    #  .     #  #", "\\30 .  .     .  #", "#    #  .     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     2,
     1,
     1,
     6},
    {"a white cell of the border itself has no clue",
     {"#    #  #     #  #", ".    .  #     #  #", "#    #  #     #  #", "#    #  #     #  #",
      "#    #  #     #  #"},
     0,
     1,
     1,
     6},
};

class PlacementCheckTest : public ::testing::Test {
  protected:
    // Each case redraws this one state with DrawBoard.
    Puzzle state;
};

TEST_F(PlacementCheckTest, DecidesFromBothRunsAndChangesOnlyTheStatus) {
    for (const PlacementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        DrawBoard(state, c.board);
        state.mode = Mode::Answering;
        // The digit under test goes in selectedNumber; the cell itself is never written.
        state.selectedNumber = static_cast<std::int8_t>(c.digit);
        // Unreadable is neither 0 nor 6, so a check that left the status alone would fail every
        // case.
        state.status = Status::Unreadable;
        Puzzle before = state;
        // In the first case, across 12 already holds 7, so 5 at (2, 1) completes it at 12. Down 17
        // still has an empty cell below, and 5 is under 17, so the digit is allowed. Whiten (3, 1)
        // and the same 5 reaches 12 with a cell still empty, so it is refused.
        const Placement verdict = CheckPlacement(state, c.x, c.y);
        // The verdict and the status byte the file stores agree.
        EXPECT_EQ(verdict, c.status == 0 ? Placement::Allowed : Placement::Refused);
        EXPECT_EQ(state.status, static_cast<Status>(c.status));
        // Only the status may differ. Copying it over lets ExpectSameState prove that the cells
        // and every other field were left as they were.
        before.status = state.status;
        ExpectSameState(before, state);
    }
}

// 45 is a valid selected number in creation mode but not a digit. 0, 10 and -1 also fall outside
// 1..9.
TEST_F(PlacementCheckTest, DigitOutsideOneToNineIsRefused) {
    DrawBoard(state, kCases[0].board);
    for (const std::int8_t digit :
         {std::int8_t{0}, std::int8_t{10}, std::int8_t{45}, std::int8_t{-1}}) {
        state.selectedNumber = digit;
        // Reset each time so each refusal is seen afresh.
        state.status = Status::None;
        CheckPlacement(state, 2, 1);
        EXPECT_EQ(state.status, Status::Refused) << int{digit};
    }
}

// Column 25 and row 35 are black on every sound board. A damaged one may have them white: the
// walks must stop at the grid's edge. The cell right after a column's last row is the next
// column's first: a walk that ran on would find the repeated digit planted there.
TEST_F(PlacementCheckTest, WalksStopAtTheGridsEdge) {
    // First walk: row 1 is white from column 1 to the grid's last column, so the across walk from
    // (3, 1) meets the edge instead of a black cell.
    EmptyBoard(state, 5, 5);
    for (int x = 1; x < kGridColumns; ++x) {
        state.grid[x][1].setContent(kEmptyWhite);
    }
    // 1 is far below both across 45 and down 10, so only a walk past the edge could change the
    // outcome.
    state.grid[0][1].setAcrossClue(45);
    state.grid[3][0].setDownClue(10);
    state.selectedNumber = 1;
    CheckPlacement(state, 3, 1);
    EXPECT_EQ(state.status, Status::None);

    // Second walk: column 1 is white from row 1 to the grid's last row, under down clue 45.
    EmptyBoard(state, 5, 5);
    for (int y = 1; y < kGridRows; ++y) {
        state.grid[1][y].setContent(kEmptyWhite);
    }
    state.grid[1][0].setDownClue(45);
    // With (2, 5) whitened, the across run from clue 10 keeps an empty cell after (1, 5), and 1
    // stays under 10.
    state.grid[0][5].setAcrossClue(10);
    state.grid[2][5].setContent(kEmptyWhite);
    // This 1 is the one a down walk from (1, 5) would reach if it ran on past the last row.
    state.grid[2][0].setDigit(1);
    CheckPlacement(state, 1, 5);
    // None shows the walk stopped at the edge and never saw the planted 1.
    EXPECT_EQ(state.status, Status::None);
}

TEST_F(PlacementCheckTest, CellOutsideTheGridIsRefused) {
    DrawBoard(state, kCases[0].board);
    state.selectedNumber = 5;
    // (-1, 1), (26, 1) and (2, 36) each lie off the grid, and each must be refused.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 1}, {26, 1}, {2, 36}}) {
        // Reset before each try so every refusal is its own.
        state.status = Status::None;
        CheckPlacement(state, x, y);
        EXPECT_EQ(state.status, Status::Refused);
    }
}

}  // namespace
}  // namespace tallix::test
