// Creation mode: choosing a sum, blackening cells, setting and removing clues by the pressed side.
#include <vector>

#include "PressSupport.h"

namespace tallix::test {
namespace {

class CreationTest : public PressTest {
  protected:
    void SetUp() override { EmptyBoard(state, 10, 10); }
    // The sum-bar cell of number n on the 10 x 10 board (W = 240).
    static Rect SumCell(int n) {
        const int c = (n - 1) / 15;
        const int r = (n - 1) % 15;
        return {322 + 20 * c, 20 + 20 * r, 342 + 20 * c, 40 + 20 * r};
    }
};

TEST_F(CreationTest, SumBarChoosesTheNumberUnderThePress) {
    const struct {
        int x, y;
        int chosen;
    } cases[] = {
        {365, 319, 45}, {345, 30, 16}, {323, 61, 3},  {341, 79, 3},   {323, 80, 4},
        {341, 319, 15}, {342, 21, 16}, {362, 21, 31}, {381, 319, 45}, {355, 170, 23},
    };
    for (const auto& c : cases) {
        state.selectedNumber = 20;
        window.Clear();
        Left(c.x, c.y);
        EXPECT_EQ(state.selectedNumber, c.chosen) << c.x << "," << c.y;
        EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{SumCell(20), SumCell(c.chosen)}));
    }
}

TEST_F(CreationTest, BlankCellsAboveThreeKeepTheNumberButRepaintIt) {
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{323, 21}, {341, 59}}) {
        state.selectedNumber = 12;
        window.Clear();
        Left(x, y);
        EXPECT_EQ(state.selectedNumber, 12);
        EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{SumCell(12), SumCell(12)}));
    }
    window.Clear();
    Left(322, 100);  // on the bar's left edge
    ExpectLog({});
    EXPECT_EQ(state.selectedNumber, 12);
}

TEST_F(CreationTest, EmptyWhiteCellTurnsBlackWithoutCluesWhateverTheNumber) {
    state.selectedNumber = 17;
    state.grid[4][5].bytes[3] = 9;  // a leftover byte beyond the clues stays
    LeftOnCell(4, 5);
    EXPECT_TRUE(At(4, 5).isBlack());
    EXPECT_EQ(At(4, 5).acrossClue(), 0);
    EXPECT_EQ(At(4, 5).downClue(), 0);
    EXPECT_EQ(At(4, 5).bytes[3], 9);
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(4, 5)});
    LeftOnCell(4, 5);  // the second press sets a clue (the centre is on the down side)
    EXPECT_EQ(At(4, 5).downClue(), 17);
}

// The side of a press inside a black cell: s = 24 - dx + dy, the across clue below 20, the down
// clue above it, nothing at exactly 20. Cell (1, 1) has its top left corner at (74, 74).
TEST_F(CreationTest, SideValueChoosesTheClue) {
    const struct {
        int dx, dy;
        int across, down;
    } cases[] = {
        {21, 2, 7, 0},  {2, 21, 0, 7}, {6, 2, 0, 0},   {7, 2, 7, 0},  {5, 2, 0, 7},
        {23, 0, 7, 0},  {0, 23, 0, 7}, {4, 0, 0, 0},   {5, 0, 7, 0},  {23, 19, 0, 0},
        {23, 18, 7, 0}, {1, 1, 0, 7},  {12, 12, 0, 7}, {12, 8, 0, 0}, {1, 0, 0, 7},
    };
    for (const auto& c : cases) {
        state.grid[1][1] = Cell{};
        state.grid[1][1].setContent(kBlack);
        state.selectedNumber = 7;
        window.Clear();
        Left(74 + c.dx, 74 + c.dy);
        EXPECT_EQ(At(1, 1).acrossClue(), c.across) << "dx " << c.dx << " dy " << c.dy;
        EXPECT_EQ(At(1, 1).downClue(), c.down) << "dx " << c.dx << " dy " << c.dy;
        // The cell is repainted in every case, also when nothing changed.
        EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(1, 1)});
    }
}

TEST_F(CreationTest, ClueIsSetOnceAndRemovedInSteps) {
    state.grid[3][2].setContent(kBlack);
    const int ax = 50 + 24 * 3 + 21, ay = 50 + 24 * 2 + 2;  // dx 21, dy 2: across side
    const int bx = 50 + 24 * 3 + 2, by = 50 + 24 * 2 + 21;  // dx 2, dy 21: down side
    state.selectedNumber = 12;
    Left(ax, ay);
    EXPECT_EQ(At(3, 2).acrossClue(), 12);
    state.selectedNumber = 7;
    Left(ax, ay);  // a set clue is not replaced
    EXPECT_EQ(At(3, 2).acrossClue(), 12);

    window.Clear();
    Right(bx, by);  // the down side holds no clue: nothing changes, the cell is repainted
    EXPECT_TRUE(At(3, 2).isBlack());
    EXPECT_EQ(At(3, 2).acrossClue(), 12);
    EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(3, 2)});
    Right(ax, ay);
    EXPECT_TRUE(At(3, 2).isBlack());
    EXPECT_EQ(At(3, 2).acrossClue(), 0);
    Right(bx, by);  // no clues left: the cell turns white
    EXPECT_TRUE(At(3, 2).isEmptyWhite());
    EXPECT_EQ(window.invalidatedRects.size(), 3u);
}

TEST_F(CreationTest, RightPressRemovesOnlyTheClueOnItsSide) {
    const struct {
        int dx, dy;
        bool acrossStays, downStays;
    } cases[] = {{21, 2, false, true}, {2, 21, true, false}, {6, 2, true, true}};
    for (const auto& c : cases) {
        state.grid[2][2].setContent(kBlack);
        state.grid[2][2].setAcrossClue(12);
        state.grid[2][2].setDownClue(30);
        Right(98 + c.dx, 98 + c.dy);
        EXPECT_TRUE(At(2, 2).isBlack());
        EXPECT_EQ(At(2, 2).acrossClue(), c.acrossStays ? 12 : 0);
        EXPECT_EQ(At(2, 2).downClue(), c.downStays ? 30 : 0);
    }
}

TEST_F(CreationTest, RightPressOnWhiteCellOrOffTheBoardDoesNothing) {
    const Puzzle before = state;
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{62 + 24, 62 + 24}, {365, 100}, {472, 227}, {472, 157}}) {
        window.Clear();
        Right(x, y);
        ExpectLog({});
        ExpectSameState(before, state);
    }
}

// A digit left from answer mode, or a cell kind only a damaged file brings, is neither empty nor
// black: creation presses leave it and repaint nothing.
TEST_F(CreationTest, PressOnACellThatIsNeitherEmptyNorBlackDoesNothing) {
    for (const std::int8_t content : {std::int8_t{24}, std::int8_t{37}, std::int8_t{-3}}) {
        state.grid[3][3].setContent(content);
        const Puzzle before = state;
        for (const bool left : {true, false}) {
            window.Clear();
            left ? LeftOnCell(3, 3) : RightOnCell(3, 3);
            ExpectLog({});
            ExpectSameState(before, state);
        }
    }
}

TEST_F(CreationTest, BorderCellsAreEditedLikeAnyOther) {
    state.selectedNumber = 9;
    Left(50 + 21, 50 + 24 * 4 + 2);  // cell (0, 4), across side
    EXPECT_EQ(At(0, 4).acrossClue(), 9);
    Right(50 + 21, 50 + 24 * 4 + 2);
    RightOnCell(0, 4);
    EXPECT_TRUE(At(0, 4).isEmptyWhite());
    RightOnCell(5, 0);
    EXPECT_TRUE(At(5, 0).isEmptyWhite());
}

TEST_F(CreationTest, ScrolledPressIsShiftedIntoTheCanvasAndItsRectangleBack) {
    window.scrollX = 30;
    const Press press = PressLeft(parts, window, 100, 100);  // canvas (130, 100): cell (3, 2)
    EXPECT_EQ(press.scrollX, 30);
    EXPECT_EQ(press.scrollY, 0);
    EXPECT_EQ(press.x, 130);
    EXPECT_EQ(press.y, 100);
    EXPECT_TRUE(At(3, 2).isBlack());
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{{92, 98, 117, 123}}));

    window.Clear();
    window.scrollX = 7;
    window.scrollY = 40;
    state.selectedNumber = 3;
    PressLeft(parts, window, 345 - 7, 30 - 40);  // canvas (345, 30): 16 on the sum bar
    EXPECT_EQ(state.selectedNumber, 16);
    EXPECT_EQ(window.invalidatedRects, (std::vector<Rect>{{315, 20, 335, 40}, {335, -20, 355, 0}}));
}

TEST_F(CreationTest, ReleaseOnlyReleasesTheCapture) {
    Left(5, 5);
    EXPECT_TRUE(window.captured);
    const Puzzle before = state;
    ReleasePress(window);
    EXPECT_FALSE(window.captured);
    Right(5, 5);
    ReleasePress(window);
    EXPECT_FALSE(window.captured);
    EXPECT_EQ(window.log, (std::vector<std::string>{"capture", "release", "capture", "release"}));
    ExpectSameState(before, state);
}

TEST_F(CreationTest, NumberOutsideTheClueRangeIsNeverWrittenAsAClue) {
    // Only a damaged file can leave such a number in creation mode.
    for (const std::int8_t number :
         {std::int8_t{0}, std::int8_t{2}, std::int8_t{46}, std::int8_t{-5}}) {
        state.grid[2][2] = Cell{};
        state.grid[2][2].setContent(kBlack);
        state.selectedNumber = number;
        Left(98 + 21, 98 + 2);
        Left(98 + 2, 98 + 21);
        EXPECT_EQ(At(2, 2).acrossClue(), 0) << int{number};
        EXPECT_EQ(At(2, 2).downClue(), 0) << int{number};
    }
}

}  // namespace
}  // namespace tallix::test
