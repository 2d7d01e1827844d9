// The view's paint on a QImage: what a user sees, pixel by pixel.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "PaintSupport.h"
#include "draw/Layout.h"
#include "model/board/StatusText.h"

namespace tallix::test {
namespace {

// Each test starts from this fixture. SetUp lays an empty board into puzzle. PaintNow hands
// puzzle, view and the nonConsecutive flag to Paint and returns its image, so a test only edits
// these three before painting.
class ViewPaint : public ::testing::Test {
  protected:
    void SetUp() override { EmptyBoard(puzzle); }
    QImage PaintNow() { return Paint(puzzle, view, nonConsecutive); }
    // The layout rectangles right of the board take this width as their origin. The tests pass W()
    // to SumBar, DigitBar, the button layouts and ModeLabel, so it follows the current column
    // count.
    int W() const { return layout::BoardPixelWidth(puzzle.width); }

    Puzzle puzzle;
    ViewState view;
    bool nonConsecutive = false;
};

// A puzzle at paintStage 0 goes through the one-off first paint. It is switched to Creation mode
// and its cell (2, 2) is emptied. The window is resized and then given scroll sizes, in that
// order. The stage ends at 2, and the 1024 x 1000 canvas is teal at both corners.
TEST_F(ViewPaint, FirstPaintBuildsTheBoardSizesTheWindowAndFillsTeal) {
    struct Case {
        int width, height, outerWidth, outerHeight, scrollWidth, scrollHeight;
    };
    // In this table the outer width is 24 pixels a column plus 320, and the scroll width 24 a
    // column plus 300; for example, 10 columns give 560 and 540. Heights are 24 a row plus 150 and
    // plus 100 (12 rows give 438 and 388), but the 5 x 5 board stays at 390 and 310. The 25 x 35
    // window is held at 639 x 479 while its scroll extent, 900 x 940, still covers the whole
    // board.
    const Case cases[] = {
        {10, 10, 560, 390, 540, 340},
        {5, 5, 440, 390, 420, 310},
        {13, 12, 632, 438, 612, 388},
        {25, 35, 639, 479, 900, 940},
    };
    for (const Case& c : cases) {
        Puzzle fresh;
        fresh.width = static_cast<std::int8_t>(c.width);
        fresh.height = static_cast<std::int8_t>(c.height);
        fresh.mode = Mode::Answering;
        // A digit set before the paint, so the test can show that the first paint empties the
        // cell.
        fresh.grid[2][2].setDigit(4);
        ASSERT_EQ(fresh.paintStage, 0);
        QImage image = BlankCanvas();
        RecordingWindowServices window;
        PaintOnto(image, fresh, window);

        EXPECT_EQ(fresh.mode, Mode::Creation) << c.width;
        EXPECT_TRUE(fresh.grid[2][2].isEmptyWhite()) << c.width;
        EXPECT_EQ(fresh.paintStage, 2);
        EXPECT_EQ(window.log, (std::vector<std::string>{"resize", "scroll-sizes"}));
        EXPECT_EQ(window.outerWidth, c.outerWidth) << c.width;
        EXPECT_EQ(window.outerHeight, c.outerHeight) << c.height;
        EXPECT_EQ(window.scrollWidth, c.scrollWidth) << c.width;
        EXPECT_EQ(window.scrollHeight, c.scrollHeight) << c.height;
        EXPECT_EQ(image.pixel(1023, 999), kTealPixel);
        EXPECT_EQ(image.pixel(0, 0), kTealPixel);
    }
}

// With resizeWindow set, a board that already holds content keeps its digit. It still gets the
// resize and scroll-size calls in order and reaches stage 2.
TEST_F(ViewPaint, AfterALoadOnlyTheWindowAndExtentChange) {
    DrawBoard(puzzle, {
                          "# # # # # # # # # #",
                          "# . . . . . . . . .",
                          "# . 4 . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                      });
    QImage image = BlankCanvas();
    RecordingWindowServices window;
    PaintOnto(image, puzzle, window, /*resizeWindow=*/true);
    EXPECT_EQ(puzzle.grid[2][2].digit(), 4);
    EXPECT_EQ(puzzle.paintStage, 2);
    EXPECT_EQ(window.log, (std::vector<std::string>{"resize", "scroll-sizes"}));
    EXPECT_EQ(window.outerWidth, 560);
    EXPECT_EQ(window.scrollHeight, 340);

    // The next paint does no layout work; a failed read's odd stage is left alone too.
    window.Clear();
    puzzle.paintStage = 7;
    PaintOnto(image, puzzle, window);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(puzzle.paintStage, 7);
}

// Pixel positions follow the board's grid. It starts at (50, 50) with a cell every 24 pixels: a
// one-pixel line at each cell's left and top, then a 23 x 23 interior. So 50 + 24 * 3 is the line
// left of column 3.
TEST_F(ViewPaint, TealAroundTheBoardAndBlackGridLines) {
    const QImage image = PaintNow();
    EXPECT_EQ(image.pixel(20, 400), kTealPixel);        // left of the board
    EXPECT_EQ(image.pixel(200, 320), kTealPixel);       // below it
    EXPECT_EQ(image.pixel(W() + 60, 300), kTealPixel);  // between board and bar
    EXPECT_EQ(image.pixel(W() + 300, 500), kTealPixel);
    // Grid lines between white cells, and the board's outer edge.
    EXPECT_EQ(image.pixel(50 + 24 * 3, 50 + 24 * 4 + 10), kBlackPixel);
    EXPECT_EQ(image.pixel(50 + 24 * 4 + 10, 50 + 24 * 3), kBlackPixel);
    // The board's right edge is the single column x = 50 + W(); one pixel further out it is teal
    // again.
    EXPECT_EQ(image.pixel(50 + W(), 200), kBlackPixel);
    EXPECT_EQ(image.pixel(200, 50 + 24 * 10), kBlackPixel);
    EXPECT_EQ(image.pixel(50 + W() + 1, 200), kTealPixel);
    // White cells are white inside.
    EXPECT_EQ(CountPixels(image, layout::CellInterior(4, 4), kWhitePixel), 23 * 23);
}

TEST_F(ViewPaint, EveryPaintCoversTheWholeCanvasWithoutTheTealFill) {
    // Without the one-off teal fill, the panels and the elements still paint every pixel of
    // (0, 0)-(1024, 1000): nothing of an old picture (here white or magenta) shows through.
    for (const int size : {5, 10, 25}) {
        for (const Mode mode : {Mode::Creation, Mode::AnswerStart}) {
            Puzzle painted;
            EmptyBoard(painted, size, size == 25 ? 35 : size);
            painted.mode = mode;
            // Creation gets 3 and the answer modes get 1, so each mode's bar has a selected number
            // and the marked bar cell is part of the covered area.
            painted.selectedNumber = mode == Mode::Creation ? 3 : 1;
            // Stage 2 skips the teal fill and the layout work, so only what the panels and
            // elements paint is compared.
            painted.paintStage = 2;
            RecordingWindowServices window;
            QImage onWhite = BlankCanvas();
            PaintOnto(onWhite, painted, window);
            QImage onMagenta = BlankCanvas();
            onMagenta.fill(QColor(255, 0, 255));
            PaintOnto(onMagenta, painted, window);
            int unpainted = 0;
            for (int y = 0; y < 1000; ++y) {
                for (int x = 0; x < 1024; ++x) {
                    // A pixel that differs between the two canvases kept its old colour, so any
                    // count above zero points at an area nothing painted.
                    unpainted += onWhite.pixel(x, y) != onMagenta.pixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(unpainted, 0) << size << " mode " << static_cast<int>(mode);
        }
    }
}

// The black block (3, 3), (4, 3), (3, 4) is given as (column, row), like every layout call here;
// the '#' first row and column are the border cells.
TEST_F(ViewPaint, BlackNeighboursAreSeparatedByWhiteLines) {
    DrawBoard(puzzle, {
                          "# # # # # # # # # #",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . # # . . . . .",
                          "# . . # . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                      });
    const QImage image = PaintNow();
    // Between (3,3) and (4,3): the vertical line at x = 50 + 24 * 4, corners included.
    for (int y = 50 + 24 * 3; y <= 50 + 24 * 4; ++y) {
        EXPECT_EQ(image.pixel(50 + 24 * 4, y), kWhitePixel) << y;
    }
    // Between (3,3) and (3,4): the horizontal line at y = 50 + 24 * 4, corners included.
    for (int x = 50 + 24 * 3; x <= 50 + 24 * 4; ++x) {
        EXPECT_EQ(image.pixel(x, 50 + 24 * 4), kWhitePixel) << x;
    }
    // Neither line reaches its end point, one pixel past the corner: the grid lines of the
    // white cell (4,4) stay black there.
    EXPECT_EQ(image.pixel(50 + 24 * 4 + 1, 50 + 24 * 4), kBlackPixel);
    EXPECT_EQ(image.pixel(50 + 24 * 4, 50 + 24 * 4 + 1), kBlackPixel);
    // Black next to white keeps the black line; so does the outer edge of the border cells.
    EXPECT_EQ(image.pixel(50 + 24 * 5, 50 + 24 * 3 + 12), kBlackPixel);
    EXPECT_EQ(image.pixel(50 + 24 * 3 + 12, 50 + 24 * 3), kBlackPixel);
    // (50, 62) and (62, 50) lie on the board's outer edge beside the corner cell (0, 0).
    EXPECT_EQ(image.pixel(50, 50 + 12), kBlackPixel);
    EXPECT_EQ(image.pixel(50 + 12, 50), kBlackPixel);
    // The border cells are joined to each other.
    EXPECT_EQ(image.pixel(50 + 24 * 2, 50 + 12), kWhitePixel);
    EXPECT_EQ(image.pixel(50 + 12, 50 + 24 * 2), kWhitePixel);
    // Each black cell shows its diagonal.
    const Rect interior = layout::CellInterior(3, 3);
    EXPECT_TRUE(ShowsSprite(image, interior.left, interior.top, sheet::BlackCell()));
}

TEST_F(ViewPaint, CluesSitInTheirCornersAndOddValuesDrawNoGarbage) {
    // 46 has an empty frame on the sheet, 100 and -7 lie off it.
    DrawBoard(puzzle, {
                          "# # # 45\\ # # # # # #",
                          "# . . . . . . . . .",
                          "35\\12 . . . . . . . . .",
                          "\\46 . . . . . . . . .",
                          "\\100 . . . . . . . . .",
                          "\\-7 . . . . . . . . .",
                          "2\\ . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                      });
    const QImage image = PaintNow();

    // Cell text "a\b" puts a in the down corner and b in the across corner. So "35\12" at (0, 2)
    // shows 35 down and 12 across, and "45\" at (3, 0) shows only a down 45.
    auto across = layout::AcrossClueCorner(0, 2);
    auto down = layout::DownClueCorner(0, 2);
    EXPECT_TRUE(ShowsSprite(image, across.left, across.top, sheet::ClueNumber(12)));
    EXPECT_TRUE(ShowsSprite(image, down.left, down.top, sheet::ClueNumber(35)));
    down = layout::DownClueCorner(3, 0);
    EXPECT_TRUE(ShowsSprite(image, down.left, down.top, sheet::ClueNumber(45)));
    // The clue number leaves the diagonal in view.
    const Rect cell = layout::CellInterior(0, 2);
    EXPECT_EQ(image.pixel(cell.left + 11, cell.top + 11), kWhitePixel);

    // Column 0 rows 3 to 6 hold 46, 100, -7 and a down clue of 2. Each must show exactly the plain
    // black cell sprite, so none of them draws a number; the sum bar test treats 2 as outside as
    // well.
    for (int r : {3, 4, 5, 6}) {
        const Rect plain = layout::CellInterior(0, r);
        EXPECT_TRUE(ShowsSprite(image, plain.left, plain.top, sheet::BlackCell())) << r;
    }
}

// Painted in Answering mode, with 5 at (3, 3) and 9 at (5, 2). The green count above 20 checks the
// colour on top of the sprite match.
TEST_F(ViewPaint, DigitsAreGreenOnWhite) {
    DrawBoard(puzzle, {
                          "# # # # # # # # # #",
                          "# . . . . . . . . .",
                          "# . . . . 9 . . . .",
                          "# . . 5 . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                          "# . . . . . . . . .",
                      });
    puzzle.mode = Mode::Answering;
    const QImage image = PaintNow();
    const Rect five = layout::CellInterior(3, 3);
    EXPECT_TRUE(ShowsSprite(image, five.left, five.top, sheet::Digit(5)));
    EXPECT_GT(CountPixels(image, five, kGreenPixel), 20);
    const Rect nine = layout::CellInterior(5, 2);
    EXPECT_TRUE(ShowsSprite(image, nine.left, nine.top, sheet::Digit(9)));
}

// Contents 77 and 20 match nothing that is drawn, so both interiors stay entirely teal: not even
// the white ground is painted. The grid is indexed [column][row], as the matching CellInterior(4,
// 3) shows.
TEST_F(ViewPaint, UnknownCellContentDrawsNothing) {
    puzzle.grid[3][3].setContent(77);
    puzzle.grid[4][3].setContent(20);
    const QImage image = PaintNow();
    EXPECT_EQ(CountPixels(image, layout::CellInterior(3, 3), kTealPixel), 23 * 23);
    EXPECT_EQ(CountPixels(image, layout::CellInterior(4, 3), kTealPixel), 23 * 23);
}

// The same flag bytes are the analyser's candidates (red, the flag 0 digits) in auto-solved mode
// and the player's pencil marks (blue, the flag 1 digits) in the answer modes.
TEST_F(ViewPaint, CandidateFlagsShowAsCandidatesWhenAutoSolvedAndAsPencilMarksWhileAnswering) {
    // Digits 1, 5 and 9 get flag 0 and the other six get flag 1. Cell (3, 2) gets flag 1 for all
    // nine, so it shows no candidate in auto-solved mode.
    Cell& open = puzzle.grid[2][2];
    for (int d = 1; d <= 9; ++d) {
        open.setExcluded(d, d == 1 || d == 5 || d == 9 ? 0 : 1);
    }
    Cell& empty = puzzle.grid[3][2];
    for (int d = 1; d <= 9; ++d) {
        empty.setExcluded(d, 1);
    }
    puzzle.mode = Mode::AutoSolved;
    const QImage image = PaintNow();

    const Rect interior = layout::CellInterior(2, 2);
    int marked = 0;
    // Each slot is the sheet's candidate rectangle for k, moved onto the interior. Only the slots
    // of the flag-0 digits may hold red. The totals below then check that no red lies outside them
    // and that every other pixel stays white.
    for (int k = 1; k <= 9; ++k) {
        const Rect slot = sheet::CandidateSlot(k).shifted(interior.left, interior.top);
        const int red = CountPixels(image, slot, kRedPixel);
        if (k == 1 || k == 5 || k == 9) {
            EXPECT_GT(red, 6) << k;
            marked += red;
        } else {
            EXPECT_EQ(red, 0) << k;
        }
    }
    EXPECT_EQ(CountPixels(image, interior, kRedPixel), marked);
    EXPECT_EQ(CountPixels(image, interior, kWhitePixel), 23 * 23 - marked);
    EXPECT_EQ(CountPixels(image, layout::CellInterior(3, 2), kWhitePixel), 23 * 23);

    constexpr QRgb kPencilPixel = 0xFF0040FF;
    // In both answer modes the flag-1 digits 2, 3, 4, 6, 7 and 8 show in blue and the flag-0 slots
    // stay empty, the opposite choice from auto-solved mode.
    for (Mode mode : {Mode::AnswerStart, Mode::Answering}) {
        puzzle.mode = mode;
        const QImage answering = PaintNow();
        EXPECT_EQ(CountPixels(answering, interior, kRedPixel), 0);
        int pencil = 0;
        for (int k = 1; k <= 9; ++k) {
            const Rect slot = sheet::CandidateSlot(k).shifted(interior.left, interior.top);
            const int blue = CountPixels(answering, slot, kPencilPixel);
            if (k == 1 || k == 5 || k == 9) {
                EXPECT_EQ(blue, 0) << k;
            } else {
                EXPECT_GT(blue, 6) << k;
            }
            pencil += blue;
        }
        EXPECT_EQ(CountPixels(answering, interior, kWhitePixel), 23 * 23 - pencil);
    }
    // Creation mode shows neither.
    puzzle.mode = Mode::Creation;
    EXPECT_EQ(CountPixels(PaintNow(), interior, kWhitePixel), 23 * 23);
}

// A sum of 17 marks only its own bar cell in aqua, since the bar's aqua count must equal the
// cell's. The corner at (bar.left, 20) shows the sheet's 20 x 20 piece at (48, 0).
TEST_F(ViewPaint, TheChosenSumIsMarkedOnTheSumBar) {
    puzzle.selectedNumber = 17;
    QImage image = PaintNow();
    const Rect bar = layout::SumBar(W());
    EXPECT_TRUE(ShowsSprite(image, bar.left, 20, RectAt(48, 0, 20, 20)));  // the blank corner
    const Rect cell = layout::SumBarCell(W(), 17);
    EXPECT_TRUE(ShowsSprite(image, cell.left, cell.top, sheet::SelectedSum(17)));
    EXPECT_EQ(CountPixels(image, bar, kAquaPixel), CountPixels(image, cell, kAquaPixel));
    EXPECT_GT(CountPixels(image, cell, kAquaPixel), 200);

    // 0, 2, 46 and -3 all count as outside: they leave no aqua and show the whole unmarked bar
    // sprite.
    for (int outside : {0, 2, 46, -3}) {
        puzzle.selectedNumber = static_cast<std::int8_t>(outside);
        image = PaintNow();
        EXPECT_EQ(CountPixels(image, bar, kAquaPixel), 0) << outside;
        EXPECT_TRUE(ShowsSprite(image, bar.left, bar.top, sheet::SumBar())) << outside;
    }
}

// The digit bar's only aqua is the chosen cell's 23 x 23 area less its red glyph, so the mark
// fills the cell behind the digit.
TEST_F(ViewPaint, TheChosenDigitIsMarkedOnTheDigitBar) {
    puzzle.mode = Mode::AnswerStart;
    puzzle.selectedNumber = 4;
    QImage image = PaintNow();
    const Rect bar = layout::DigitBar(W());
    const Rect cell = layout::DigitBarCell(W(), 4);
    EXPECT_TRUE(ShowsSprite(image, cell.left, cell.top, sheet::SelectedDigit(4)));
    EXPECT_EQ(CountPixels(image, bar, kAquaPixel), 23 * 23 - CountPixels(image, cell, kRedPixel));
    EXPECT_EQ(CountPixels(image, RectAt(W() + 82, 20, 61, 30), kTealPixel), 61 * 30);  // no sum bar

    // 0, 10 and 45 leave the digit bar unmarked.
    for (int outside : {0, 10, 45}) {
        puzzle.selectedNumber = static_cast<std::int8_t>(outside);
        image = PaintNow();
        EXPECT_EQ(CountPixels(image, bar, kAquaPixel), 0) << outside;
        EXPECT_TRUE(ShowsSprite(image, bar.left, bar.top, sheet::DigitBar())) << outside;
    }
}

// Each mode shows its own pair of button pictures in the two button places and one of the two mode
// labels. The title banner shows in every mode.
TEST_F(ViewPaint, ButtonsAndModeLabelFollowTheMode) {
    struct Case {
        Mode mode;
        int switchButton;
        int actionButton;
        Rect label;
    };
    const Case cases[] = {
        {Mode::Creation, sheet::kToAnswerMode, sheet::kClearAll, sheet::CreationModeLabel()},
        {Mode::AnswerStart, sheet::kToCreationMode, sheet::kAutoSolve, sheet::AnswerModeLabel()},
        {Mode::Answering, sheet::kBackToStart, sheet::kUndoOne, sheet::AnswerModeLabel()},
        {Mode::AutoSolved, sheet::kBackToStart, sheet::kClearAll, sheet::AnswerModeLabel()},
    };
    for (const Case& c : cases) {
        puzzle.mode = c.mode;
        puzzle.selectedNumber = c.mode == Mode::Creation ? 3 : 1;
        puzzle.paintStage = 1;
        const QImage image = PaintNow();
        const Rect switchAt = layout::SwitchButton(W());
        const Rect actionAt = layout::ActionButton(W());
        const Rect labelAt = layout::ModeLabel(W());
        EXPECT_TRUE(
            ShowsSprite(image, switchAt.left, switchAt.top, sheet::ButtonPicture(c.switchButton)))
            << static_cast<int>(c.mode);
        EXPECT_TRUE(
            ShowsSprite(image, actionAt.left, actionAt.top, sheet::ButtonPicture(c.actionButton)))
            << static_cast<int>(c.mode);
        EXPECT_TRUE(ShowsSprite(image, labelAt.left, labelAt.top, c.label))
            << static_cast<int>(c.mode);
        const Rect title = layout::TitleBanner();
        EXPECT_TRUE(ShowsSprite(image, title.left, title.top, sheet::TitleBanner()));
    }

    // A mode without buttons leaves their places teal.
    puzzle.mode = static_cast<Mode>(9);
    puzzle.paintStage = 1;
    const QImage image = PaintNow();
    // 101 x 35 is each button place's full area, so nothing at all is drawn there.
    EXPECT_EQ(CountPixels(image, layout::SwitchButton(W()), kTealPixel), 101 * 35);
    EXPECT_EQ(CountPixels(image, layout::ActionButton(W()), kTealPixel), 101 * 35);
}

// The circle depends on the status and view.circleKind. Kinds 0, 1 and 2 draw under Contradiction,
// and kind 0 also draws under SecondSolution. Kind 3, kind -1 and the Unsolvable status put no red
// on the board.
TEST_F(ViewPaint, TheErrorCircleMarksTheCellOrTheClue) {
    const int c = 3;
    const int r = 2;
    const Rect cell = layout::CellRect(c, r);
    struct Case {
        Status status;
        int kind;
        bool circle;
        int x, y;  // a point on the circle's left side
    };
    // The sample points differ by kind. Kind 0 crosses the cell's left edge at mid-height, kind 1
    // lies 10 pixels in and 7 down, and kind 2 is on the left edge 17 down.
    const Case cases[] = {
        {Status::Contradiction, 0, true, cell.left, cell.top + 12},
        {Status::Contradiction, 1, true, cell.left + 10, cell.top + 7},
        {Status::Contradiction, 2, true, cell.left, cell.top + 17},
        {Status::SecondSolution, 0, true, cell.left, cell.top + 12},
        {Status::Contradiction, 3, false, 0, 0},
        {Status::Contradiction, -1, false, 0, 0},
        {Status::Unsolvable, 0, false, 0, 0},
    };
    for (const Case& k : cases) {
        puzzle.status = k.status;
        view.circleColumn = c;
        view.circleRow = r;
        view.circleKind = static_cast<std::int16_t>(k.kind);
        const QImage image = PaintNow();
        // Red is counted over the whole board area, so a circle drawn in the wrong place still
        // adds to the count and fails the all-inside check.
        const Rect board = layout::BoardHitArea(W(), layout::BoardPixelHeight(puzzle.height));
        const int red = CountPixels(image, board, kRedPixel);
        if (!k.circle) {
            EXPECT_EQ(red, 0) << static_cast<int>(k.status) << "/" << k.kind;
            continue;
        }
        const Rect around = layout::ErrorCircle(k.kind, c, r);
        EXPECT_EQ(CountPixels(image, around, kRedPixel), red) << k.kind;  // all inside
        EXPECT_GT(red, 2 * around.width()) << k.kind;  // a closed ring, two pixels wide
        EXPECT_EQ(image.pixel(k.x, k.y), kRedPixel) << k.kind;
        EXPECT_EQ(image.pixel(k.x + 1, k.y), kRedPixel) << k.kind;
        // The middle stays clear.
        EXPECT_NE(image.pixel((around.left + around.right) / 2, (around.top + around.bottom) / 2),
                  kRedPixel);
    }
}

// The message line: yellow text on teal, all of it above the board.
class MessageLine : public ViewPaint {
  protected:
    // The strip from y 26 down to y 50 across the canvas: the same 24 rows that
    // AShortMessageCoversALongerOne compares.
    static Rect LineArea() { return {0, 26, 1024, 50}; }
    int Yellow(const QImage& image, const Rect& area) {
        return CountPixels(image, area, kYellowPixel);
    }
};

// Statuses 1 to 7 each put over 100 yellow pixels in the text box at (30, 30). None may appear
// above y 30, in the first 30 columns, or from y 50 down beside the board. Statuses 0, 8 and -1
// draw no text at all.
TEST_F(MessageLine, EachTextIsYellowAndStaysAboveTheBoard) {
    for (int status = 1; status <= 7; ++status) {
        puzzle.status = static_cast<Status>(status);
        puzzle.paintStage = 1;
        const QImage image = PaintNow();
        EXPECT_GT(Yellow(image, RectAt(30, 30, 260, 20)), 100) << status;
        EXPECT_EQ(Yellow(image, RectAt(0, 0, 1024, 30)), 0) << status;
        EXPECT_EQ(Yellow(image, Rect{0, 50, W() + 82, 1000}), 0) << status;
        EXPECT_EQ(Yellow(image, RectAt(0, 0, 30, 1000)), 0) << status;
    }
    for (int status : {0, 8, -1}) {
        puzzle.status = static_cast<Status>(status);
        EXPECT_EQ(Yellow(PaintNow(), LineArea()), 0) << status;
    }
}

TEST_F(MessageLine, TextsEndBeforeTheStarsAndTheStatusFiveCharacter) {
    // These limits tie the font to the layout. Text starting at x 30, y 30 must fit above y 50.
    // The first text must end by x 200, where StarsFollowTheTrialRounds looks for stars. The
    // second must end by x 300, where StatusFiveEndsInTheMessageNumber looks for its character.
    const QFontMetrics metrics(MessageFont());
    EXPECT_LE(30 + metrics.height(), 50);
    EXPECT_LE(30 + metrics.horizontalAdvance(QString::fromUtf8("解けました．　難易度＝")), 200);
    EXPECT_LE(30 + metrics.horizontalAdvance(QString::fromUtf8("この問題には別解があります．○＝")),
              300);
}

// The table fits one star for every six rounds plus one, capped at five, with negative rounds
// giving one: 11 rounds give 2, 12 give 3 and 24 give 5.
TEST_F(MessageLine, StarsFollowTheTrialRounds) {
    const int advance = QFontMetrics(MessageFont()).horizontalAdvance(QString::fromUtf8("★"));
    ASSERT_GT(advance, 0);
    puzzle.status = Status::Solved;
    const struct {
        int rounds, stars;
    } cases[] = {{0, 1}, {5, 1}, {6, 2}, {11, 2}, {12, 3}, {23, 4}, {24, 5}, {-3, 1}};
    for (const auto& c : cases) {
        view.trialRounds = static_cast<std::int16_t>(c.rounds);
        const QImage image = PaintNow();
        int counts[5];
        int most = 0;
        for (int i = 0; i < 5; ++i) {
            // Star i is measured in a box one star advance wide, counted from x 200.
            counts[i] = Yellow(image, RectAt(200 + advance * i, 30, advance, 20));
            most = std::max(most, counts[i]);
        }
        int filled = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_GT(counts[i], 0) << c.rounds;  // a hollow star still shows
            // A filled star has the most yellow of the five. Filled stars must all match the
            // first, and the first hollow star must show less.
            filled += counts[i] == most ? 1 : 0;
            if (i > 0 && i < c.stars) {
                EXPECT_EQ(counts[i], counts[0]) << c.rounds;
            }
        }
        EXPECT_EQ(filled, c.stars) << c.rounds;
        if (c.stars < 5) {
            EXPECT_LT(counts[c.stars], counts[0]) << c.rounds;
        }
    }
}

// At (300, 30) the SecondSolution text ends in a character chosen by view.messageNumber. Values 0
// and 3 both draw yellow, but different pictures; Unsolvable draws nothing there.
TEST_F(MessageLine, StatusFiveEndsInTheMessageNumber) {
    const Rect at = RectAt(300, 30, 12, 20);
    puzzle.status = Status::SecondSolution;
    const QImage zero = PaintNow();
    EXPECT_GT(Yellow(zero, at), 5);
    view.messageNumber = 3;
    const QImage three = PaintNow();
    EXPECT_GT(Yellow(three, at), 5);
    EXPECT_NE(zero.copy(300, 30, 12, 20), three.copy(300, 30, 12, 20));
    view.messageNumber = 0x60;  // code 0x90: no character, only the text's own blank
    EXPECT_EQ(Yellow(PaintNow(), at), 0);
    puzzle.status = Status::Unsolvable;
    view.messageNumber = 0;
    EXPECT_EQ(Yellow(PaintNow(), at), 0);
}

// The image keeps its content between paints. Drawing None or Unsolvable right after the longer
// SecondSolution text, with no teal fill between, must leave the line equal to what PaintNow gives
// for the short status alone.
TEST_F(MessageLine, AShortMessageCoversALongerOne) {
    QImage image = BlankCanvas();
    RecordingWindowServices window;
    puzzle.status = Status::SecondSolution;
    PaintOnto(image, puzzle, window);
    ASSERT_GT(Yellow(image, LineArea()), 100);
    for (Status status : {Status::None, Status::Unsolvable}) {
        puzzle.status = Status::SecondSolution;
        PaintOnto(image, puzzle, window);
        puzzle.status = status;
        PaintOnto(image, puzzle, window);  // paintStage 2: no teal fill in between
        const QImage fresh = PaintNow();
        EXPECT_EQ(image.copy(0, 26, 1024, 24), fresh.copy(0, 26, 1024, 24))
            << static_cast<int>(status);
    }
}

// The boolean passed to PaintOnto chooses between the pink label in the 200 x 13 area at (140, 13)
// and its blank. Painting false over a true paint leaves that area fully teal, and pink never
// appears above y 13 or from y 30 down.
TEST_F(ViewPaint, TheVariantLabelIsPinkAndItsBlankClearsIt) {
    const Rect area = RectAt(140, 13, 200, 13);
    QImage image = BlankCanvas();
    RecordingWindowServices window;
    PaintOnto(image, puzzle, view, true, window);
    EXPECT_GT(CountPixels(image, area, kPinkPixel), 60);
    EXPECT_EQ(CountPixels(image, RectAt(0, 0, 1024, 13), kPinkPixel), 0);
    EXPECT_EQ(CountPixels(image, RectAt(0, 30, 1024, 970), kPinkPixel), 0);
    PaintOnto(image, puzzle, view, false, window);
    EXPECT_EQ(CountPixels(image, area, kPinkPixel), 0);
    EXPECT_EQ(CountPixels(image, area, kTealPixel), area.width() * area.height());
}

// Out-of-range sizes, including negatives and 0, are painted at stage 2. Besides staying inside
// the grid, no case may call the window services.
TEST_F(ViewPaint, DamagedSizesNeverReadOutsideTheGrid) {
    // Whatever the sizes, only the grid's 26 x 36 cells are read (checked under the sanitizers).
    for (int size : {127, 26, 36, -5, 0}) {
        puzzle.width = static_cast<std::int8_t>(size);
        puzzle.height = static_cast<std::int8_t>(size);
        puzzle.paintStage = 2;
        QImage image = BlankCanvas();
        RecordingWindowServices window;
        PaintOnto(image, puzzle, window);
        EXPECT_TRUE(window.log.empty()) << size;
    }
}

}  // namespace
}  // namespace tallix::test
