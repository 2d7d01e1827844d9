/*
 * Paints the player's pencil marks by copying candidate sprites out of a blue-recoloured copy of
 * the sprite sheet, and draws the digit-bar switch. PencilSheet builds that copy once, on first
 * use. PaintDigitBarSwitch puts back the pen, brush and font it changes but leaves its text colour
 * set.
 */
#include "draw/PencilMarkPainter.h"

#include <QImage>

#include "draw/JapaneseFonts.h"
#include "draw/Layout.h"
#include "draw/Palette.h"
#include "draw/SpriteSheet.h"
#include "draw/ViewPainter.h"
#include "model/play/PencilMarks.h"

namespace tallix {
namespace {

// The candidate marks of the sprite sheet with every ink pixel blue, so that the same small
// digits read as the player's own.
const QImage& PencilSheet() {
    static const QImage sheet = [] {
        QImage image = SpriteSheetImage().copy();
        const QRgb blue = palette::kPencilBlue.rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Every pixel that is not pure white, alpha ignored, counts as ink, so any sheet
                // colour turns blue and only white survives.
                if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                    line[x] = blue;
                }
            }
        }
        return image;
    }();
    return sheet;
}

}  // namespace

void PaintPencilMarks(const Cell& cell, Canvas& canvas, int left, int top) {
    const std::uint16_t marks = PencilMarksOf(cell);
    for (int d = 1; d <= 9; ++d) {
        if (marks & PencilMarkBit(d)) {
            // AND with blue-on-white keeps the cell's white and darkens only the mark's pixels.
            // Each sprite is a whole 23 x 23 cell with the mark in its own slot, so every copy
            // lands at (left, top).
            canvas.CopyImage(left, top, PencilSheet(), sheet::CandidateMark(d), RasterOp::And);
        }
    }
}

void PaintDigitBarSwitch(Canvas& canvas, int W, bool marking) {
    const Rect area = layout::DigitBarSwitch(W);
    const Pen previousPen = canvas.SetPen({palette::kBlack, 1});
    const Brush previousBrush = canvas.SetBrush({marking ? palette::kPencilBlue : palette::kWhite});
    canvas.DrawRectangle(area);
    QFont font;
    font.setFamilies(GothicFamilies());
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFont previousFont = canvas.SetFont(font);
    canvas.SetTextColour(marking ? palette::kWhite : palette::kBlack);
    // Transparent, so the label keeps the switch's fill behind it. Opaque is the state it sets
    // again afterwards.
    canvas.SetBackgroundOpaque(false);
    canvas.DrawText(area.left + 3, area.top + 5, QString::fromUtf8("ﾒﾓ"));
    canvas.SetBackgroundOpaque(true);
    canvas.SetFont(previousFont);
    canvas.SetBrush(previousBrush);
    canvas.SetPen(previousPen);
}

}  // namespace tallix
