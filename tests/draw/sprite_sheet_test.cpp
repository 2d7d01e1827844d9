// The committed sprite sheet: its file form, its palette and what each copied region shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>

#include "PaintSupport.h"
#include "draw/SpriteSheet.h"

namespace tallix::test {
namespace {

constexpr QRgb kYellowPixel = 0xFFFFFF00;
// Blue is needed for the sum bar numbers and the button faces below.
constexpr QRgb kBluePixel = 0xFF0000FF;

// Every check reads the same image reference returned by SpriteSheetImage.
const QImage& Sheet() {
    return SpriteSheetImage();
}

// Counts exact matches only, over left..right-1 and top..bottom-1 of the area.
int Count(const Rect& area, QRgb colour) {
    return test::CountPixels(Sheet(), area, colour);
}

TEST(SpriteSheet, IsAFourBitBitmapWithTheFixedPalette) {
    QFile file(QString::fromLatin1(sheet::kResourcePath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A BMP starts with a 14-byte file header and a 40-byte info header, 54 bytes, followed at 4
    // bits per pixel by a palette of 16 four-byte entries, 64 bytes.
    ASSERT_GT(bytes.size(), 54 + 64);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Offset 28 is the bits-per-pixel field of the info header (14 + 14).
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 4) << "bits per pixel";

    // Decoded as an indexed image, so colorTable holds the file's palette in index order for
    // comparison with kPalette.
    const QImage raw(QString::fromLatin1(sheet::kResourcePath));
    ASSERT_FALSE(raw.isNull());
    EXPECT_EQ(raw.width(), sheet::kWidth);
    EXPECT_EQ(raw.height(), sheet::kHeight);
    ASSERT_EQ(raw.colorTable().size(), sheet::kColourCount);
    for (int i = 0; i < sheet::kColourCount; ++i) {
        EXPECT_EQ(raw.colorTable()[i], sheet::kPalette[i]) << "palette index " << i;
    }
}

TEST(SpriteSheet, EveryCopiedRectangleLiesOnTheSheet) {
    // The fixed regions first, then the per-value ones for every value the tests treat as having a
    // picture.
    std::vector<Rect> rects = {
        sheet::DigitBar(),    sheet::BlackCell(),         sheet::WhiteCell(),      sheet::SumBar(),
        sheet::TitleBanner(), sheet::CreationModeLabel(), sheet::AnswerModeLabel()};
    for (int d = 1; d <= 9; ++d) {
        rects.push_back(sheet::Digit(d));
        rects.push_back(sheet::SelectedDigit(d));
        rects.push_back(sheet::CandidateMark(d));
    }
    for (int n = 3; n <= 45; ++n) {
        rects.push_back(sheet::SelectedSum(n));
        rects.push_back(sheet::ClueNumber(n));
    }
    for (int b = 0; b < sheet::kButtonCount; ++b) {
        rects.push_back(sheet::ButtonPicture(b));
    }
    for (const Rect& r : rects) {
        // Only the top-left corner is printed, enough to tell which rectangle left the sheet.
        EXPECT_TRUE(sheet::OnSheet(r)) << r.left << "," << r.top;
    }
}

TEST(SpriteSheet, ValuesWithoutAPictureGiveNoRectangle) {
    // 46..49 are not in this list because they do give rectangles, checked below.
    for (int n : {-5, 0, 1, 2, 50, 100, 127}) {
        EXPECT_FALSE(sheet::IsPicture(sheet::ClueNumber(n))) << n;
    }
    for (int n : {0, 2, 46, 100}) {
        EXPECT_FALSE(sheet::IsPicture(sheet::SelectedSum(n))) << n;
    }
    for (int d : {-1, 0, 10}) {
        EXPECT_FALSE(sheet::IsPicture(sheet::SelectedDigit(d))) << d;
        EXPECT_FALSE(sheet::IsPicture(sheet::Digit(d))) << d;
    }
    for (int mode : {-1, 4, 100}) {
        EXPECT_FALSE(sheet::IsPicture(sheet::SwitchButton(static_cast<Mode>(mode)))) << mode;
        EXPECT_FALSE(sheet::IsPicture(sheet::ActionButton(static_cast<Mode>(mode)))) << mode;
    }
    // 46..49 are the empty frames below the last numbers: black, nothing else.
    for (int n = 46; n <= 49; ++n) {
        const Rect frame = sheet::ClueNumber(n);
        ASSERT_TRUE(sheet::OnSheet(frame)) << n;
        // An 11 by 11 frame entirely black: 121 pixels.
        EXPECT_EQ(Count(frame, kBlackPixel), 11 * 11) << n;
    }
}

TEST(SpriteSheet, DigitsAndCellsShowTheirColours) {
    const Rect five = sheet::Digit(5);
    EXPECT_EQ(Sheet().pixel(five.left, five.top), kWhitePixel);  // white interior
    EXPECT_GT(Count(five, 0xFF008000), 20);                      // a green digit
    EXPECT_EQ(Sheet().pixel(0, 24 * 4), kBlackPixel);            // the bar's grid lines
    EXPECT_EQ(Sheet().pixel(24, 24 * 4 + 5), kBlackPixel);

    const Rect selected = sheet::SelectedDigit(5);
    EXPECT_EQ(Sheet().pixel(selected.left, selected.top + 5), kBlackPixel);  // left line
    EXPECT_EQ(Sheet().pixel(selected.left + 5, selected.top), kBlackPixel);  // top line
    // Just inside the black lines, a selected digit has an aqua background with the digit in red.
    EXPECT_EQ(Sheet().pixel(selected.left + 1, selected.top + 1), kAquaPixel);
    EXPECT_GT(Count(selected, kRedPixel), 20);

    const Rect black = sheet::BlackCell();
    for (int i = 1; i < 23; ++i) {
        EXPECT_EQ(Sheet().pixel(black.left + i, black.top + i), kWhitePixel) << i;
    }
    // Only the 22 diagonal pixels 1..22 are white, so the corner pixel (0, 0) is black; the
    // remaining 529 - 22 = 507 are black.
    EXPECT_EQ(Count(black, kWhitePixel), 22);
    EXPECT_EQ(Count(black, kBlackPixel), 23 * 23 - 22);
    // A white cell has no lines at all: all 23 by 23 = 529 pixels are white.
    EXPECT_EQ(Count(sheet::WhiteCell(), kWhitePixel), 23 * 23);
}

TEST(SpriteSheet, SumBarHasABlankCornerAndFramedNumbers) {
    const Rect bar = sheet::SumBar();
    // No cells for 1 and 2: plain background, no lines.
    EXPECT_EQ(Count(RectAt(bar.left, 0, 20, 40), kTealPixel), 20 * 40);
    // The ends of the range and two pairs of neighbours, 15/16 and 30/31.
    for (int n : {3, 15, 16, 30, 31, 45}) {
        const Rect cell = sheet::SumBarCell(n);
        EXPECT_EQ(Sheet().pixel(cell.left, cell.top + 10), kBlackPixel) << n;
        EXPECT_EQ(Sheet().pixel(cell.left + 10, cell.top), kBlackPixel) << n;
        EXPECT_EQ(Sheet().pixel(cell.left + 1, cell.top + 1), kWhitePixel) << n;
        EXPECT_GT(Count(cell, kBluePixel), 8) << n;

        const Rect chosen = sheet::SelectedSum(n);
        EXPECT_EQ(Sheet().pixel(chosen.left + 1, chosen.top + 1), kAquaPixel) << n;
        EXPECT_GT(Count(chosen, kRedPixel), 8) << n;
    }
    // Every grid line is whole outside the blank corner: x 48, 68, 88, 108 and y 0, 20, ..., 300.
    const Rect corner = RectAt(bar.left, 0, 20, 40);
    // Counts every broken pixel but records only the first, so one failure names a place to look
    // without printing the whole grid.
    int broken = 0;
    std::string first;
    for (int y = 0; y < bar.bottom; ++y) {
        for (int x = bar.left; x < bar.right; ++x) {
            // The column test is relative to bar.left, while rows count from y 0, since the bar is
            // scanned from 0 to bar.bottom.
            const bool onLine = (x - bar.left) % 20 == 0 || y % 20 == 0;
            const bool inCorner = x < corner.right && y < corner.bottom;
            if (onLine && !inCorner && Sheet().pixel(x, y) != kBlackPixel) {
                if (broken++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    EXPECT_EQ(broken, 0) << "first broken line pixel at " << first;
}

TEST(SpriteSheet, ClueNumbersAreWhiteOnBlackInsideYellowFrames) {
    for (int n = 3; n <= 45; ++n) {
        const Rect r = sheet::ClueNumber(n);
        EXPECT_GT(Count(r, kWhitePixel), 6) << n;
        // Every pixel is black or white, with no third colour: 121 in total.
        EXPECT_EQ(Count(r, kWhitePixel) + Count(r, kBlackPixel), 11 * 11) << n;
        // The yellow pixels just left of and just above lie outside the rectangle, so the frame is
        // never copied.
        EXPECT_EQ(Sheet().pixel(r.left - 1, r.top + 5), kYellowPixel) << n;
        EXPECT_EQ(Sheet().pixel(r.left + 5, r.top - 1), kYellowPixel) << n;
        // Nothing touches the edge, so neighbouring corners stay apart on the board.
        EXPECT_EQ(Count(RectAt(r.left, r.top, 11, 1), kBlackPixel), 11) << n;
        EXPECT_EQ(Count(RectAt(r.left, r.bottom - 1, 11, 1), kBlackPixel), 11) << n;
    }
    // Two different numbers never share a picture.
    for (int a = 3; a <= 45; ++a) {
        for (int b = a + 1; b <= 45; ++b) {
            const Rect ra = sheet::ClueNumber(a);
            bool same = true;
            for (int y = 0; y < 11 && same; ++y) {
                for (int x = 0; x < 11 && same; ++x) {
                    const Rect rb = sheet::ClueNumber(b);
                    same = Sheet().pixel(ra.left + x, ra.top + y) ==
                           Sheet().pixel(rb.left + x, rb.top + y);
                }
            }
            EXPECT_FALSE(same) << a << " and " << b;
        }
    }
}

TEST(SpriteSheet, CandidateMarkKIsRedOnlyInSlotK) {
    for (int k = 1; k <= 9; ++k) {
        const Rect mark = sheet::CandidateMark(k);
        // CandidateSlot is relative to the mark's top-left corner; shifting it by the mark's
        // origin places it on the sheet.
        const Rect slot = sheet::CandidateSlot(k).shifted(mark.left, mark.top);
        const int red = Count(mark, kRedPixel);
        EXPECT_GT(red, 6) << k;
        // The slot holds as much red as the whole mark, so no red lies outside slot k.
        EXPECT_EQ(Count(slot, kRedPixel), red) << k;
        // Everything that is not red is white: 529 - red.
        EXPECT_EQ(Count(mark, kWhitePixel), 23 * 23 - red) << k;
        EXPECT_EQ(Sheet().pixel(mark.left - 1, mark.top + 3), kBlackPixel) << k;  // frame
        EXPECT_EQ(Sheet().pixel(mark.left + 3, mark.top - 1), kBlackPixel) << k;
    }
}

TEST(SpriteSheet, ButtonsAndLabelsSitOnTeal) {
    // One face colour per button, indexed in ButtonPicture order.
    const QRgb faces[sheet::kButtonCount] = {kBluePixel, kBluePixel, 0xFF00FF00,
                                             kRedPixel,  0xFF00FF00, kYellowPixel};
    for (int b = 0; b < sheet::kButtonCount; ++b) {
        const Rect r = sheet::ButtonPicture(b);
        EXPECT_EQ(Sheet().pixel(r.left, r.top), kTealPixel) << b;
        EXPECT_EQ(Sheet().pixel(r.right - 1, r.bottom - 1), kTealPixel) << b;
        // The threshold is 101 * 35 / 2 = 1767 with integer division.
        EXPECT_GT(Count(r, faces[b]), 101 * 35 / 2) << b;
    }
    for (const Rect& r :
         {sheet::CreationModeLabel(), sheet::AnswerModeLabel(), sheet::TitleBanner()}) {
        // More than half of each label or banner is teal background.
        EXPECT_GT(Count(r, kTealPixel), r.width() * r.height() / 2);
        EXPECT_GT(Count(r, kWhitePixel), 60);  // the caption
    }
    EXPECT_GT(Count(sheet::CreationModeLabel(), kYellowPixel), 20);  // the question mark
    EXPECT_GT(Count(sheet::AnswerModeLabel(), kRedPixel), 20);       // the pencil
}

}  // namespace
}  // namespace tallix::test
