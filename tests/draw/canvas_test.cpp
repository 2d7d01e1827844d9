// The canvas keeps the pixel rules the screen depends on: exclusive right and bottom edges,
// two-pixel pens, line ends left out, 1:1 copies with plain copy and AND, opaque text cells.
#include "draw/Canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "PaintSupport.h"

namespace tallix::test {
namespace {

// Opaque 0xAARRGGBB values as QImage::pixel returns them for a Format_RGB32 image, so pixels can
// be compared with exact equality and no colour tolerance.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kRed = 0xFFFF0000;

// Every shape in these tests lies well inside the default 40 by 40, so a white margin remains on
// each side to show that nothing spills past the edges being tested.
QImage White(int w = 40, int h = 40) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(Canvas, RectangleLeavesOutTheRightAndBottomEdge) {
    QImage image = White();
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        canvas.SetBrush({QColor(0, 0, 255)});
        canvas.DrawRectangle({10, 10, 20, 15});
    }
    // {10, 10, 20, 15} covers x 10..19 and y 10..14, 10 by 5 pixels: the outline is the top and
    // bottom rows of 10 plus the side pixels of the 3 rows between, 26 in all.
    EXPECT_EQ(CountPixels(image, {10, 10, 20, 15}, kBlack), 2 * 10 + 2 * 3);  // the outline
    EXPECT_EQ(CountPixels(image, {11, 11, 19, 14}, kBlue), 8 * 3);            // the fill
    EXPECT_EQ(image.pixel(19, 14), kBlack);
    EXPECT_EQ(image.pixel(20, 14), kWhite);
    EXPECT_EQ(image.pixel(19, 15), kWhite);
    // 1600 - 50: only the 50 pixels of the rectangle change, so nothing reaches column 20 or row
    // 15.
    EXPECT_EQ(CountPixels(image, {0, 0, 40, 40}, kWhite), 40 * 40 - 10 * 5);
}

TEST(Canvas, HollowBrushAndTwoPixelPen) {
    QImage image = White();
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        // The second field makes the brush hollow, so the interior 11..18 keeps the white
        // underneath instead of being filled.
        canvas.SetBrush({QColor(), true});
        canvas.SetPen({QColor(255, 0, 0), 2});
        canvas.DrawRectangle({10, 10, 20, 20});
    }
    // The ring is two pixels wide: the one-pixel outline and one pixel outside it.
    EXPECT_EQ(image.pixel(9, 15), kRed);
    EXPECT_EQ(image.pixel(10, 15), kRed);
    EXPECT_EQ(image.pixel(11, 15), kWhite);
    EXPECT_EQ(image.pixel(19, 15), kRed);
    EXPECT_EQ(image.pixel(20, 15), kRed);
    EXPECT_EQ(image.pixel(18, 15), kWhite);
    EXPECT_EQ(CountPixels(image, {11, 11, 19, 19}, kWhite), 64);
    // The ring runs from 9 to 20, 12 pixels wide, around the 8 by 8 hollow: 144 - 64 = 80 red
    // pixels.
    EXPECT_EQ(CountPixels(image, {0, 0, 40, 40}, kRed), 12 * 12 - 8 * 8);
}

TEST(Canvas, LinesLeaveOutTheirEndPoint) {
    QImage image = White();
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        canvas.SetPen({QColor(0, 0, 0), 1});
        canvas.DrawLine(5, 5, 15, 5);     // 5..14
        canvas.DrawLine(15, 5, 15, 0);    // from 15,5 up to 15,1
        canvas.DrawLine(20, 20, 25, 25);  // diagonal 20..24
    }
    // Row 5 from x 0 to 14 holds exactly the 10 pixels 5..14, so (15, 5) is left for the next line
    // to draw.
    EXPECT_EQ(CountPixels(image, {0, 5, 15, 6}, kBlack), 10);
    EXPECT_EQ(image.pixel(14, 5), kBlack);
    // The upward line draws its start (15, 5) but not its end (15, 0): the pixels y 1..5, 5 in
    // all.
    EXPECT_EQ(CountPixels(image, {15, 0, 16, 6}, kBlack), 5);
    EXPECT_EQ(image.pixel(15, 0), kWhite);
    // The diagonal keeps the same rule: 20..24 on both axes, with (25, 25) left white.
    EXPECT_EQ(CountPixels(image, {20, 20, 26, 26}, kBlack), 5);
    EXPECT_EQ(image.pixel(25, 25), kWhite);
}

TEST(Canvas, CopiesAreOneToOneWithCopyOrAnd) {
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setPixel(1, 0, 0xFFFF0000);  // red
    source.setPixel(2, 1, 0xFF00FF00);  // lime
    QImage image = White(10, 10);
    image.setPixel(3, 3, 0xFF0000FF);  // blue under the red source pixel
    image.setPixel(5, 5, 0xFF0000FF);
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        // The 4 by 2 source placed at (2, 3) puts source (1, 0) on (3, 3) and source (2, 1) on (4,
        // 4); its white pixels leave the white target unchanged under AND.
        canvas.CopyImage(2, 3, source, {0, 0, 4, 2}, RasterOp::And);
        canvas.CopyImage(5, 5, source, {0, 0, 1, 1}, RasterOp::Copy);
        canvas.CopyImage(0, 0, source, {2, 0, 6, 2},
                         RasterOp::Copy);  // leaves the source: nothing
        // A source rectangle with a negative left edge draws nothing, just as the one past the
        // right edge above; otherwise (0, 0) would take a source pixel.
        canvas.CopyImage(0, 0, source, {-1, 0, 1, 1}, RasterOp::Copy);
    }
    EXPECT_EQ(image.pixel(3, 3), 0xFF000000u);  // red AND blue
    EXPECT_EQ(image.pixel(2, 3), kWhite);       // white AND white
    EXPECT_EQ(image.pixel(4, 4), 0xFF00FF00u);  // lime AND white
    EXPECT_EQ(image.pixel(5, 5), kWhite);       // a plain copy replaces
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    // Only (3, 3) turned black and (4, 4) turned lime; the blue at (5, 5) was overwritten with
    // white, and neither out-of-range copy drew anything, including the lime that would have
    // landed at (0, 1).
    EXPECT_EQ(CountPixels(image, {0, 0, 10, 10}, kWhite), 100 - 2);
}

TEST(Canvas, CopiesFollowTheScrollTranslation) {
    QImage source(2, 2, QImage::Format_RGB32);
    source.fill(0xFF0000FF);
    QImage image = White(10, 10);
    {
        QPainter painter(&image);
        // With this translation the destination (5, 5) lands on device pixel (2, 3), so the 2 by 2
        // copy covers x 2..3 and y 3..4.
        painter.translate(-3, -2);  // scrolled by (3, 2)
        Canvas canvas(painter);
        canvas.CopyImage(5, 5, source, {0, 0, 2, 2}, RasterOp::And);
    }
    EXPECT_EQ(CountPixels(image, {2, 3, 4, 5}, kBlue), 4);
}

TEST(Canvas, EllipseOutlineStaysInsideItsRectangle) {
    QImage image = White();
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        canvas.SetPen({QColor(255, 0, 0), 2});
        // {10, 10, 25, 25} spans pixels 10..24, so 17 is the middle of each side used below.
        canvas.DrawEllipseOutline({10, 10, 25, 25});
    }
    const int red = CountPixels(image, {0, 0, 40, 40}, kRed);
    // Every red pixel lies inside the rectangle: unlike the rectangle ring, the two-pixel ellipse
    // pen does not grow outward.
    EXPECT_EQ(CountPixels(image, {10, 10, 25, 25}, kRed), red);
    EXPECT_EQ(image.pixel(10, 17), kRed);
    EXPECT_EQ(image.pixel(24, 17), kRed);
    EXPECT_EQ(image.pixel(17, 10), kRed);
    EXPECT_EQ(image.pixel(17, 24), kRed);
    EXPECT_EQ(image.pixel(17, 17), kWhite);
    EXPECT_EQ(image.pixel(10, 10), kWhite);  // corners are outside the ellipse
}

TEST(Canvas, OpaqueTextFillsItsCellWithTheBackground) {
    QImage image = White(200, 40);
    int width = 0;
    int height = 0;
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        // Teal here is 0xFF008080, and the text is yellow 0xFFFFFF00, the two values counted after
        // drawing.
        canvas.SetBackgroundColour(QColor(0, 128, 128));
        canvas.SetTextColour(QColor(255, 255, 0));
        const QFontMetrics metrics(canvas.font());
        const QString text = QString::fromUtf8("解答　");
        width = metrics.horizontalAdvance(text);
        height = metrics.height();
        canvas.DrawText(5, 3, text);
    }
    const int yellow = CountPixels(image, {5, 3, 5 + width, 3 + height}, 0xFFFFFF00);
    EXPECT_GT(yellow, 20);
    // Each pixel of the width-by-height cell starting at (5, 3) is either text or background, so
    // the background fills the whole cell with no third colour.
    EXPECT_EQ(CountPixels(image, {5, 3, 5 + width, 3 + height}, 0xFF008080) + yellow,
              width * height);
    // The pixels just left of and just right of the cell stay white: the opaque fill ends at the
    // text's advance width.
    EXPECT_EQ(image.pixel(4, 3), kWhite);
    EXPECT_EQ(image.pixel(5 + width, 3), kWhite);
}

}  // namespace
}  // namespace tallix::test
