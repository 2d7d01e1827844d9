/*
 * Draws integer-pixel primitives on a QPainter. Rectangle outlines and straight lines are filled
 * bands rather than stroked paths, so integer arithmetic decides every pixel. Ellipses go through
 * QPainter with antialiasing off, and the default font has none. The Canvas holds its own pen,
 * brush and font and applies them only inside each draw call, whose painter changes are undone by
 * save and restore. The setters return the previous value so that a caller can put it back.
 */
#include "draw/Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "draw/JapaneseFonts.h"

namespace tallix {

QFont Canvas::DefaultFont() {
    QFont font;
    font.setFamilies(GothicFamilies());
    font.setPixelSize(15);  // a 16-pixel cell with this face
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The painter is held by reference and must outlive the Canvas.
Canvas::Canvas(QPainter& painter) : painter_(painter), font_(DefaultFont()) {}

Pen Canvas::SetPen(const Pen& pen) {
    Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush Canvas::SetBrush(const Brush& brush) {
    Brush previous = brush_;
    brush_ = brush;
    return previous;
}

QFont Canvas::SetFont(const QFont& font) {
    QFont previous = font_;
    font_ = font;
    return previous;
}

// The band covers left up to but not including right, and top up to but not including bottom; an
// empty or inverted band draws nothing.
void Canvas::FillBand(int left, int top, int right, int bottom, const QColor& colour) {
    if (right > left && bottom > top) {
        painter_.fillRect(QRect(left, top, right - left, bottom - top), colour);
    }
}

// Rectangles are half-open: the outline's last column is right − 1 and its last row bottom − 1.
void Canvas::DrawRectangle(const Rect& rect) {
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    if (r <= l || b <= t) {
        return;
    }
    if (!brush_.hollow) {
        // Without an outline the fill stops short of the right and bottom edge as well.
        const int shrink = pen_.none ? 1 : 0;
        FillBand(l, t, r - shrink, b - shrink, brush_.colour);
    }
    if (pen_.none || pen_.width < 1) {
        return;
    }
    // A wide pen straddles the one-pixel outline; the extra pixel of an even width lies outside.
    const int out = pen_.width / 2;
    const int in = (pen_.width - 1) / 2;
    const QColor& c = pen_.colour;
    FillBand(l - out, t - out, r + out, t + in + 1, c);  // top
    FillBand(l - out, b - 1 - in, r + out, b + out, c);  // bottom
    FillBand(l - out, t - out, l + in + 1, b + out, c);  // left
    FillBand(r - 1 - in, t - out, r + out, b + out, c);  // right
}

// A source rectangle that is empty or reaches outside the image draws nothing. And combines source
// and destination bitwise; otherwise the source replaces the destination pixels.
void Canvas::CopyImage(int x, int y, const QImage& source, const Rect& sourceRect, RasterOp op) {
    if (sourceRect.width() <= 0 || sourceRect.height() <= 0 || sourceRect.left < 0 ||
        sourceRect.top < 0 || sourceRect.right > source.width() ||
        sourceRect.bottom > source.height()) {
        return;
    }
    painter_.save();
    painter_.setCompositionMode(op == RasterOp::And ? QPainter::RasterOp_SourceAndDestination
                                                    : QPainter::CompositionMode_Source);
    painter_.drawImage(
        QPoint(x, y), source,
        QRect(sourceRect.left, sourceRect.top, sourceRect.width(), sourceRect.height()));
    painter_.restore();
}

void Canvas::DrawLine(int x0, int y0, int x, int y) {
    if (pen_.none || pen_.width < 1 || (x0 == x && y0 == y)) {
        return;
    }
    // Width 3 gives lo 1 and hi 2, a band y − 1 to y + 1; width 2 gives rows y − 1 and y.
    const int lo = pen_.width / 2;
    const int hi = pen_.width - lo;
    if (y0 == y) {  // horizontal: the band runs up to, not including, the end column
        // Example: from 5 to 2 fills columns 3 to 5, so the start pixel is drawn and the end is
        // not, whichever way the line runs.
        FillBand(x0 < x ? x0 : x + 1, y - lo, x0 < x ? x : x0 + 1, y + hi, pen_.colour);
        return;
    }
    if (x0 == x) {
        FillBand(x - lo, y0 < y ? y0 : y + 1, x + hi, y0 < y ? y : y0 + 1, pen_.colour);
        return;
    }
    // Any other slope: Bresenham's walk, every pixel but the last.
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    int px = x0;
    int py = y0;
    // Each step stamps a width-square at the current pixel; the loop stops on reaching the end
    // pixel without drawing it.
    while (px != x || py != y) {
        FillBand(px - lo, py - lo, px + hi, py + hi, pen_.colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += sx;
        }
        if (twice <= dx) {
            error += dx;
            py += sy;
        }
    }
}

void Canvas::DrawEllipseOutline(const Rect& rect) {
    if (pen_.none || pen_.width < 1 || rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    // The stroke's outer edge touches the rectangle; its right and bottom edge are left out.
    const qreal w = pen_.width;
    QPen pen(pen_.colour);
    pen.setWidthF(w);
    painter_.save();
    // Without smoothing the stroke has solid pixels, matching the band-drawn primitives.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(
        QRectF(rect.left + w / 2, rect.top + w / 2, rect.width() - w, rect.height() - w));
    painter_.restore();
}

// The text box starts at x,y as its top-left corner and spans the text's advance by the font's
// height. Opaque text fills that box with the background colour first, and glyphs reaching outside
// it are still drawn.
void Canvas::DrawText(int x, int y, const QString& text) {
    const QFontMetrics metrics(font_);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter_.save();
    if (opaqueText_) {
        painter_.fillRect(cell, backgroundColour_);
    }
    painter_.setFont(font_);
    painter_.setPen(textColour_);
    painter_.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter_.restore();
}

}  // namespace tallix
