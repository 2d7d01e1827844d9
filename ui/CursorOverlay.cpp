/*
 * Paints the keyboard cursor over the board and works out scroll positions that bring a span into
 * view. PaintCursor shifts the painter by the scroll offset so it can draw in logical board
 * pixels, then frames the cursor's cell. In creation mode it also marks the clue side in a corner
 * and, while digits are being typed, shows the typed clue over that side's clue corner. The
 * painter is saved and restored around all of this, so the caller's pen, brush, font and transform
 * are unchanged afterwards.
 */
#include "ui/CursorOverlay.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include "draw/Layout.h"
#include "ui/BoardKeys.h"

namespace tallix {
namespace {

constexpr int kFrameWidth = 3;  // the grid line and two pixels of the cell inside it
// Length of each of the two legs of the triangle that SideMark fills.
constexpr int kSideMarkLeg = 8;

// Rect is edge-based, while QRect counts pixels inclusively: here right() is left + width - 1.
QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// Fills four bands of kFrameWidth pixels along the inside of the cell's edges. The bottom band
// starts kFrameWidth - 1 rows above the inclusive bottom(): with top 10 and height 24, bottom() is
// 33 and the band covers rows 31 to 33.
void Frame(QPainter& painter, const QRect& cell) {
    const QColor colour = CursorColour();
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), kFrameWidth), colour);
    painter.fillRect(QRect(cell.left(), cell.bottom() - kFrameWidth + 1, cell.width(), kFrameWidth),
                     colour);
    painter.fillRect(QRect(cell.left(), cell.top(), kFrameWidth, cell.height()), colour);
    painter.fillRect(QRect(cell.right() - kFrameWidth + 1, cell.top(), kFrameWidth, cell.height()),
                     colour);
}

// A filled corner on the clue's side: upper right for across, lower left for down.
void SideMark(QPainter& painter, const QRect& cell, ClueSide side) {
    QPolygon corner;
    if (side == ClueSide::Across) {
        const QPoint at(cell.right() + 1, cell.top());
        corner << at << at + QPoint(-kSideMarkLeg, 0) << at + QPoint(0, kSideMarkLeg);
    } else {
        const QPoint at(cell.left(), cell.bottom() + 1);
        corner << at << at + QPoint(kSideMarkLeg, 0) << at + QPoint(0, -kSideMarkLeg);
    }
    // With no pen the triangle is only filled, so no outline pixel is drawn beyond its legs.
    painter.setPen(Qt::NoPen);
    painter.setBrush(CursorColour());
    painter.drawPolygon(corner);
}

// The clue being typed, white on the cursor's colour over the clue corner of its side.
void TypedClue(QPainter& painter, const KeyboardState& keys) {
    const CellCursor& cursor = keys.cursor;
    // The across box moves 3 pixels left and then grows 3 to the right, which widens it leftward.
    // The down box simply grows 3 to the right; both boxes grow 1 pixel down.
    const Rect corner = cursor.side == ClueSide::Across
                            ? layout::AcrossClueCorner(cursor.x, cursor.y).shifted(-3, 0)
                            : layout::DownClueCorner(cursor.x, cursor.y);
    const QRect box = ToQRect(corner).adjusted(0, 0, 3, 1);
    painter.fillRect(box, CursorColour());
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The value is padded with leading zeros to the number of digits typed, so typedClue 5 with
    // typedDigits 2 shows "05".
    painter.drawText(box, Qt::AlignCenter,
                     QString::number(keys.typedClue).rightJustified(keys.typedDigits, u'0'));
}

}  // namespace

QColor CursorColour() {
    return QColor(255, 0, 255);
}

void PaintCursor(QPainter& painter, const KeyboardState& keys, Mode mode, QPoint scroll) {
    painter.save();
    // The cursor area is in logical pixels; translating by -scroll puts it at its client position.
    painter.translate(-scroll);
    const QRect cell = ToQRect(CursorArea(keys.cursor));
    Frame(painter, cell);
    if (mode == Mode::Creation) {
        SideMark(painter, cell, keys.cursor.side);
        if (keys.typedDigits > 0) {
            TypedClue(painter, keys);
        }
    }
    painter.restore();
}

// A span wider than the window, or one starting before the current scroll, is aligned at its
// start. A span ending past the window is aligned at its end. Otherwise scroll is kept. Example:
// scroll 0, visible 100, span 90..120 gives 120 - 100 = 20.
int ScrollToShow(int scroll, int visible, int low, int high) {
    if (high - low > visible || low < scroll) {
        return low;
    }
    if (high > scroll + visible) {
        return high - visible;
    }
    return scroll;
}

}  // namespace tallix
