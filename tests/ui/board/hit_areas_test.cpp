// Every press target is hit strictly inside its rectangle: a press on an edge misses, one pixel
// inside hits, for the smallest, the default and the largest board.
#include <string>
#include <vector>

#include "PressSupport.h"

namespace tallix::test {
namespace {

// One press target with its rectangle in window pixels; the edges are exclusive, since the test
// below expects a press on any of the four edges to miss and one pixel inside to hit.
struct Area {
    const char* name;
    Mode mode;  // a mode in which a hit on the area always shows
    int left, top, right, bottom;
};

// The press targets of a board of W x H pixels, written out from the screen's measurements.
std::vector<Area> AreasOf(int W, int H) {
    // Every x offset past the board is counted from W, so the bars and buttons move right as the
    // board widens, while only the board's bottom depends on H. On the 10 x 10 board, W = 240 puts
    // the sum bar at x 322..382, the same cells the creation test's SumCell uses.
    return {
        {"board", Mode::Creation, 50, 50, W + 50, H + 50},
        {"sum bar", Mode::Creation, W + 82, 20, W + 142, 320},
        {"digit bar", Mode::AnswerStart, W + 82, 50, W + 107, 266},
        {"digit bar while answering", Mode::Answering, W + 82, 50, W + 107, 266},
        {"switch button in creation", Mode::Creation, W + 182, 210, W + 282, 245},
        {"switch button in answer start", Mode::AnswerStart, W + 182, 210, W + 282, 245},
        {"action button in creation", Mode::Creation, W + 182, 140, W + 282, 175},
        {"action button when auto-solved", Mode::AutoSolved, W + 182, 140, W + 282, 175},
    };
}

// Board size in cells; each cell is 24 pixels, so the test multiplies by 24 to get W and H.
struct Size {
    int width;
    int height;
};

class HitAreaTest : public PressTest {
  protected:
    // Presses once on a fresh board and tells whether anything happened beyond the prologue.
    bool Hits(const Size& size, Mode mode, int x, int y) {
        // The board is rebuilt on every call, so the outcome of one press never leaks into the
        // next probe.
        EmptyBoard(state, size.width, size.height);
        state.mode = mode;
        // Twenty is a sum the sum bar can choose and 5 a digit the digit bar can choose, so a
        // press on any target changes state or repaints something.
        state.selectedNumber = mode == Mode::Creation ? 20 : 5;
        state.historyCount = 0;
        const Puzzle before = state;
        window.Clear();
        Left(x, y);
        // Every press logs "capture" first, so a log holding only that entry means the press found
        // no target; the state check then confirms the miss also changed nothing.
        if (window.log == std::vector<std::string>{"capture"}) {
            ExpectSameState(before, state);
            return false;
        }
        return true;
    }
};

TEST_F(HitAreaTest, PressesOnTheEdgesMissAndOnePixelInsideHit) {
    for (const Size size : {Size{5, 5}, Size{10, 10}, Size{25, 35}}) {
        for (const Area& a : AreasOf(size.width * 24, size.height * 24)) {
            SCOPED_TRACE(std::string(a.name) + " of " + std::to_string(size.width) + " x " +
                         std::to_string(size.height));
            // Midpoints probe each edge away from the corners, e.g. the sum bar on 10 x 10 gives
            // (352, 170).
            const int midX = (a.left + a.right) / 2;
            const int midY = (a.top + a.bottom) / 2;
            EXPECT_TRUE(Hits(size, a.mode, a.left + 1, midY));
            EXPECT_TRUE(Hits(size, a.mode, a.right - 1, midY));
            EXPECT_TRUE(Hits(size, a.mode, midX, a.top + 1));
            EXPECT_TRUE(Hits(size, a.mode, midX, a.bottom - 1));
            EXPECT_TRUE(Hits(size, a.mode, a.left + 1, a.top + 1));
            EXPECT_TRUE(Hits(size, a.mode, a.right - 1, a.bottom - 1));
            EXPECT_FALSE(Hits(size, a.mode, a.left, midY));
            EXPECT_FALSE(Hits(size, a.mode, a.right, midY));
            EXPECT_FALSE(Hits(size, a.mode, midX, a.top));
            EXPECT_FALSE(Hits(size, a.mode, midX, a.bottom));
            EXPECT_FALSE(Hits(size, a.mode, a.left, a.top));
            EXPECT_FALSE(Hits(size, a.mode, a.right, a.bottom));
        }
    }
}

TEST_F(HitAreaTest, EachBarAnswersOnlyInItsOwnModes) {
    for (const Size size : {Size{5, 5}, Size{10, 10}, Size{25, 35}}) {
        // x = W + 130 lies inside the sum bar (W+82..W+142) but right of the digit bar
        // (W+82..W+107), and y = 300 is below the digit bar's bottom at 266. So only creation mode
        // should answer here.
        const int W = size.width * 24;
        // The lower right of the sum bar, clear of the digit bar.
        EXPECT_TRUE(Hits(size, Mode::Creation, W + 130, 300));
        EXPECT_FALSE(Hits(size, Mode::AnswerStart, W + 130, 300));
        EXPECT_FALSE(Hits(size, Mode::Answering, W + 130, 300));
        EXPECT_FALSE(Hits(size, Mode::AutoSolved, W + 130, 300));
    }
}

TEST_F(HitAreaTest, PressesBetweenTheElementsDoNothing) {
    const Size size{10, 10};
    const int W = 240;
    // Each point falls in a gap: above or left of the board at 50, between the board's right edge
    // (W+50) and the bars (W+82), between the sum bar (W+142) and the buttons (W+182), and above,
    // between, below or right of the two buttons.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 20},
                                                               {W + 60, 100},
                                                               {W + 160, 100},
                                                               {W + 232, 100},
                                                               {W + 232, 190},
                                                               {W + 232, 260},
                                                               {W + 300, 150},
                                                               {100, 10}}) {
        for (const Mode mode :
             {Mode::Creation, Mode::AnswerStart, Mode::Answering, Mode::AutoSolved}) {
            EXPECT_FALSE(Hits(size, mode, x, y))
                << x << "," << y << " mode " << static_cast<int>(mode);
        }
    }
}

// The cell index is (press - 50) / 24 on each axis, e.g. 97 gives 47 / 24 = 1 and 200 gives 150 /
// 24 = 6. The last case is one pixel inside the 25 x 35 board's far corner (650, 890), giving 599
// / 24 = 24 and 839 / 24 = 34.
TEST_F(HitAreaTest, BoardCellIsFoundFromThePressPoint) {
    const struct {
        int x, y;
        int cellX, cellY;
    } cases[] = {
        {51, 51, 0, 0},
        {73, 73, 0, 0},
        {74, 74, 1, 1},
        {98, 51, 2, 0},
        {289, 289, 9, 9},
        {97, 200, 1, 6},
        {650 - 1, 890 - 1, 24, 34},
    };
    for (const auto& c : cases) {
        EmptyBoard(state, 25, 35);
        // The target cell is made empty white so a creation press turns it black, and the single
        // repainted rectangle proves exactly that cell was found.
        state.grid[c.cellX][c.cellY].setContent(kEmptyWhite);
        window.Clear();
        Left(c.x, c.y);
        EXPECT_TRUE(At(c.cellX, c.cellY).isBlack()) << c.x << "," << c.y;
        EXPECT_EQ(window.invalidatedRects, std::vector<Rect>{CellArea(c.cellX, c.cellY)});
    }
}

}  // namespace
}  // namespace tallix::test
