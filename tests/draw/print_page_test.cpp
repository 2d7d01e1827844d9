// The printed page drawn onto an image. At 254 dpi one page unit (0.1 mm) is one pixel, so the
// cell (c, r) covers the pixels x 150 + 70c .. 219 + 70c and y 300 + 70r .. 369 + 70r.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "draw/PrintPage.h"
#include "model/board/Puzzle.h"
#include "model/play/BoardOperations.h"
#include "support/BoardText.h"

namespace tallix::test {
namespace {

const QRgb kPaper = qRgb(128, 128, 160);  // untouched pixels: neither black, white nor green

QImage DrawPage(const Puzzle& puzzle, double dpi, int width = 1000, int height = 1000) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    DrawPrintedPage(puzzle, painter, dpi);
    painter.end();
    return image;
}

bool IsBlack(QRgb c) {
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}
bool IsWhite(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}
bool IsGreen(QRgb c) {
    return qGreen(c) > 70 && qRed(c) < 60 && qBlue(c) < 60;
}

// Counts the pixels of the rectangle (left, top, width, height) that pass the test.
template <typename Test>
int Count(const QImage& image, int left, int top, int width, int height, Test test) {
    int n = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            n += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Pixel coordinates of cell (c, r)'s top-left corner at 254 dpi.
int Left(int c) {
    return 150 + 70 * c;
}
int Top(int r) {
    return 300 + 70 * r;
}

// A 6 x 5 board: the border black, a two-digit down clue 23 on (1, 0), a one-digit across clue
// 7 on (0, 1), the digit 5 on (1, 1), a black cell (3, 3) with clues 45 / 16, and candidate
// flags on the empty cell (2, 2), which must not print.
Puzzle SampleBoard() {
    Puzzle puzzle;
    DrawBoard(puzzle, {
                          "# 23\\ # # # #",
                          "\\7 5 . . . .",
                          "# . . . . .",
                          "# . . 45\\16 . .",
                          "# . . . . .",
                      });
    puzzle.cell(2, 2).setExcluded(3, 1);
    puzzle.cell(2, 2).setExcluded(7, 1);
    puzzle.mode = Mode::AutoSolved;
    puzzle.status = Status::Unsolvable;
    return puzzle;
}

TEST(PrintedPage, BoardStartsFifteenMillimetresLeftAndThirtyDown) {
    const QImage image = DrawPage(SampleBoard(), 254);
    // Cell (0, 0) is black from (150, 300) (its diagonal starts at that corner); nothing of the
    // board lies left of or above it.
    EXPECT_TRUE(IsBlack(image.pixel(150, 330)));
    EXPECT_TRUE(IsBlack(image.pixel(180, 300)));
    EXPECT_TRUE(IsBlack(image.pixel(150 + 60, 300 + 5)));
    EXPECT_EQ(image.pixel(149, 330), kPaper);
    EXPECT_EQ(image.pixel(180, 299), kPaper);
    // Six columns and five rows of 7 mm: the last pixels are 569 and 649.
    EXPECT_TRUE(IsBlack(image.pixel(569, 500)));  // right outline of (5, 2)
    EXPECT_EQ(image.pixel(570, 500), kPaper);
    EXPECT_TRUE(IsBlack(image.pixel(400, 649)));  // bottom outline of (3, 4)
    EXPECT_EQ(image.pixel(400, 650), kPaper);
}

TEST(PrintedPage, EmptyWhiteSquaresHaveAOnePixelBlackOutline) {
    const QImage image = DrawPage(SampleBoard(), 254);
    // Cell (2, 2): x 290..359, y 440..509, with candidate flags that are not printed.
    const int l = Left(2), t = Top(2);
    EXPECT_EQ(Count(image, l + 1, t + 1, 68, 68, IsWhite), 68 * 68);
    // (The corner pixel at (l + 69, t + 69) is under the round end of the diagonal of the
    // black cell (3, 3).)
    for (int i = 0; i < 69; ++i) {
        EXPECT_TRUE(IsBlack(image.pixel(l + i, t))) << i;
        EXPECT_TRUE(IsBlack(image.pixel(l + i, t + 69))) << i;
        EXPECT_TRUE(IsBlack(image.pixel(l, t + i))) << i;
        EXPECT_TRUE(IsBlack(image.pixel(l + 69, t + i))) << i;
    }
    // Neighbouring squares each draw their own outline, the right and bottom edges left out.
    EXPECT_TRUE(IsBlack(image.pixel(l + 70, t + 30)));
    EXPECT_TRUE(IsWhite(image.pixel(l + 71, t + 30)));
    EXPECT_TRUE(IsWhite(image.pixel(l - 2, t + 30)));
}

TEST(PrintedPage, BlackCellsHaveAWhiteDiagonalAndWhiteLinesBetweenThem) {
    const QImage image = DrawPage(SampleBoard(), 254);
    const int l = Left(0), t = Top(0);
    for (int k = 3; k < 67; ++k) {
        EXPECT_TRUE(IsWhite(image.pixel(l + k, t + k))) << k;  // the diagonal
    }
    EXPECT_TRUE(IsBlack(image.pixel(l + 50, t + 15)));  // either side of it
    EXPECT_TRUE(IsBlack(image.pixel(l + 15, t + 50)));
    // (0, 0) and (1, 0) are separated by a white line over their shared edge, 0.2 mm wide ...
    for (int y = t + 3; y < t + 67; ++y) {
        EXPECT_TRUE(IsWhite(image.pixel(Left(1) - 1, y))) << y;
        EXPECT_TRUE(IsWhite(image.pixel(Left(1), y))) << y;
    }
    for (int y = t + 10; y < t + 67; ++y) {
        EXPECT_TRUE(IsBlack(image.pixel(Left(1) + 2, y))) << y;
    }
    // ... and so are (0, 0) and (0, 1) below it.
    for (int x = l + 3; x < l + 67; ++x) {
        EXPECT_TRUE(IsWhite(image.pixel(x, Top(1) - 1))) << x;
        EXPECT_TRUE(IsWhite(image.pixel(x, Top(1)))) << x;
    }
    // A black cell beside white cells keeps its black edges.
    for (int y = Top(3) + 3; y < Top(3) + 67; ++y) {
        EXPECT_TRUE(IsBlack(image.pixel(Left(3), y))) << y;
    }
}

TEST(PrintedPage, CluesPrintTensAndUnitsSeparatelyWhiteOnBlack) {
    const QImage image = DrawPage(SampleBoard(), 254);
    // The areas where the digits go: across tens (x + 37, y + 5) and units (x + 53, y + 5),
    // down tens (x + 4, y + 38) and units (x + 20, y + 38), each 16 wide and 32 high.
    auto whiteIn = [&](int c, int r, int dx, int dy) {
        return Count(image, Left(c) + dx, Top(r) + dy, 16, 31, IsWhite);
    };
    constexpr int kSomeInk = 25;
    // Down clue 23 on (1, 0): both digits.
    EXPECT_GT(whiteIn(1, 0, 4, 38), kSomeInk);
    EXPECT_GT(whiteIn(1, 0, 20, 38), kSomeInk);
    // Across clue 7 on (0, 1): only the units digit; the tens place stays black.
    EXPECT_EQ(whiteIn(0, 1, 37, 5), 0);
    EXPECT_GT(whiteIn(0, 1, 53, 5), kSomeInk);
    // No across clue on (1, 0), no down clue on (0, 1).
    EXPECT_EQ(whiteIn(1, 0, 37, 5) + whiteIn(1, 0, 53, 5), 0);
    EXPECT_EQ(whiteIn(0, 1, 4, 38) + whiteIn(0, 1, 20, 38), 0);
    // 16 across and 45 down on (3, 3): all four places.
    for (const auto& [dx, dy] : {std::pair{37, 5}, {53, 5}, {4, 38}, {20, 38}}) {
        EXPECT_GT(whiteIn(3, 3, dx, dy), kSomeInk) << dx << "," << dy;
    }
    // "1" has less ink than "4" in the same font.
    EXPECT_LT(whiteIn(3, 3, 37, 5), whiteIn(3, 3, 4, 38));
}

TEST(PrintedPage, DigitsPrintGreenAndNothingElseIsGreen) {
    const QImage image = DrawPage(SampleBoard(), 254);
    const int inCell = Count(image, Left(1) + 1, Top(1) + 1, 68, 68, IsGreen);
    EXPECT_GT(inCell, 200);
    EXPECT_EQ(Count(image, 0, 0, image.width(), image.height(), IsGreen), inCell);
    // The digit sits where it is drawn from: 1.3 mm from the left, 0.5 mm from the top.
    EXPECT_EQ(Count(image, Left(1) + 1, Top(1) + 1, 68, 4, IsGreen), 0);
    EXPECT_EQ(Count(image, Left(1) + 1, Top(1) + 1, 8, 68, IsGreen), 0);
}

TEST(PrintedPage, TitleIsBlackAtTwentyMillimetresLeftAndFifteenDown) {
    const QImage image = DrawPage(SampleBoard(), 254);
    // The title's 8 mm character cell starts at (200, 150); seven characters of about 8 mm.
    const int ink = Count(image, 200, 150, 600, 80, IsBlack);
    EXPECT_GT(ink, 2000);
    EXPECT_EQ(Count(image, 0, 0, image.width(), 148, IsBlack), 0);
    EXPECT_EQ(Count(image, 0, 150, 195, 80, IsBlack), 0);
}

TEST(PrintedPage, ScalesToTheDeviceResolution) {
    Puzzle puzzle;
    DrawBoard(puzzle, {
                          "# # # # #",
                          "# . . . .",
                          "# . . . .",
                          "# . . . .",
                          "# . . . .",
                      });
    for (const double dpi : {300.0, 600.0}) {
        const double s = dpi / 254;
        const QImage image = DrawPage(puzzle, dpi, 2000, 2000);
        const int left = static_cast<int>(std::lround(150 * s));
        const int top = static_cast<int>(std::lround(300 * s));
        const int right = static_cast<int>(std::lround(500 * s));  // 5 cells of 70
        EXPECT_TRUE(IsBlack(image.pixel(left, top + 5))) << dpi;
        EXPECT_EQ(image.pixel(left - 1, top + 5), kPaper) << dpi;
        EXPECT_EQ(image.pixel(left + 5, top - 1), kPaper) << dpi;
        EXPECT_TRUE(IsBlack(image.pixel(right - 1, top + 5))) << dpi;
        EXPECT_EQ(image.pixel(right, top + 5), kPaper) << dpi;
    }
}

TEST(PrintedPage, DamagedSizesStayInsideTheGrid) {
    Puzzle puzzle;
    ClearBoard(puzzle);
    puzzle.width = 100;
    puzzle.height = -3;
    DrawPage(puzzle, 254);  // draws nothing of the board and reads nothing outside it
    puzzle.height = 127;
    const QImage image = DrawPage(puzzle, 254, 2100, 2800);
    EXPECT_TRUE(IsBlack(image.pixel(Left(25) + 30, Top(35) + 10)));  // the last grid cell
}

}  // namespace
}  // namespace tallix::test
