/*
 * Works out and paints the view's passing marks: a teal band carrying the message in yellow, and a
 * 2-pixel outline circle for each mark in red, blue or cyan. MarkedAreas and PaintViewMarks share
 * MessageBand and OnBoard. So the rectangles a caller gets for a repaint are the ones painted, and
 * both skip the same marks.
 */
#include "draw/ViewMarks.h"

#include <QFontMetrics>
#include <QPainter>

#include "draw/Canvas.h"
#include "draw/Layout.h"
#include "draw/Palette.h"
#include "draw/ViewPainter.h"

namespace tallix {
namespace {

// The message line from its text's left edge to the canvas's right edge, as high as its font,
// so that a message covers every status text (and its stars or digit). In creation mode the
// band stops at the sum bar, which reaches above the board.
Rect MessageBand(const Puzzle& puzzle) {
    // The band is exactly one line of the message font tall, the same font PaintViewMarks draws
    // the message in.
    const int height = QFontMetrics(MessageFont()).height();
    const int right = puzzle.mode == Mode::Creation
                          ? layout::SumBar(layout::BoardPixelWidth(puzzle.width)).left
                          : layout::kCanvasWidth;
    return {layout::kMessageAt.x, layout::kMessageAt.y, right, layout::kMessageAt.y + height};
}

bool OnBoard(const Puzzle& puzzle, const Mark& mark) {
    // The kind must be one of the three places 0..2. A place off the board or any other kind gets
    // neither an area nor a circle.
    return puzzle.onBoard(mark.column, mark.row) && mark.kind >= 0 && mark.kind <= 2;
}

}  // namespace

std::vector<Rect> MarkedAreas(const ViewMarks& marks, const Puzzle& puzzle) {
    std::vector<Rect> areas;
    if (!marks.message.isEmpty()) {
        areas.push_back(MessageBand(puzzle));
    }
    for (const Mark& mark : marks.marks) {
        if (OnBoard(puzzle, mark)) {
            areas.push_back(layout::ErrorCircle(mark.kind, mark.column, mark.row));
        }
    }
    return areas;
}

void PaintViewMarks(const ViewMarks& marks, const Puzzle& puzzle, Canvas& canvas) {
    if (!marks.message.isEmpty()) {
        const Rect band = MessageBand(puzzle);
        const Pen previousPen = canvas.SetPen({palette::kTeal, 1, true});
        const Brush previousBrush = canvas.SetBrush({palette::kTeal});
        // The filled rectangle is one pixel wider and taller than the band that MarkedAreas
        // reports.
        canvas.DrawRectangle({band.left, band.top, band.right + 1, band.bottom + 1});
        canvas.SetPen(previousPen);
        canvas.SetBrush(previousBrush);
        canvas.SetTextColour(palette::kYellow);
        canvas.SetBackgroundColour(palette::kTeal);
        const QFont previousFont = canvas.SetFont(MessageFont());
        // The clip is intersected with any clip already set, and it keeps a long message inside
        // the band, short of the sum bar in creation mode. The restore drops it again before the
        // circles are drawn.
        canvas.painter().save();
        canvas.painter().setClipRect(QRect(band.left, band.top, band.width(), band.height()),
                                     Qt::IntersectClip);
        canvas.DrawText(layout::kMessageAt.x, layout::kMessageAt.y, marks.message);
        canvas.painter().restore();
        canvas.SetFont(previousFont);
    }
    for (const Mark& mark : marks.marks) {
        if (!OnBoard(puzzle, mark)) {
            continue;
        }
        // kRun, and any style other than kWrong and kHint, falls through to cyan.
        const QColor& colour = mark.style == MarkStyle::kWrong  ? palette::kRed
                               : mark.style == MarkStyle::kHint ? palette::kBlue
                                                                : palette::kCyan;
        const Pen previous = canvas.SetPen({colour, 2});
        canvas.DrawEllipseOutline(layout::ErrorCircle(mark.kind, mark.column, mark.row));
        canvas.SetPen(previous);
    }
}

}  // namespace tallix
