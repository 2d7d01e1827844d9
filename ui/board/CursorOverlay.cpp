#include "ui/board/CursorOverlay.h"

#include <QFont>
#include <QPainter>

#include "draw/Layout.h"
#include "draw/Palette.h"
#include "ui/board/BoardKeys.h"

namespace tallix {
namespace {

constexpr int kThickEdge = 3;  // the grid line and two pixels of the cell inside it
constexpr int kThinEdge = 1;   // the grid line alone

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

struct Edges {
    int top = kThickEdge;
    int right = kThickEdge;
    int bottom = kThickEdge;
    int left = kThickEdge;
};

// In creation mode the two edges on the side typed clues go to stay thick and the other two
// thin: an L at the upper right for across, at the lower left for down.
Edges EdgesFor(Mode mode, ClueSide side) {
    Edges edges;
    if (mode != Mode::Creation) {
        return edges;
    }
    if (side == ClueSide::Across) {
        edges.bottom = kThinEdge;
        edges.left = kThinEdge;
    } else {
        edges.top = kThinEdge;
        edges.right = kThinEdge;
    }
    return edges;
}

void Frame(QPainter& painter, const QRect& cell, const Edges& edges) {
    const QColor colour = CursorColour();
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), edges.top), colour);
    painter.fillRect(
        QRect(cell.left(), cell.bottom() - edges.bottom + 1, cell.width(), edges.bottom), colour);
    painter.fillRect(QRect(cell.left(), cell.top(), edges.left, cell.height()), colour);
    painter.fillRect(QRect(cell.right() - edges.right + 1, cell.top(), edges.right, cell.height()),
                     colour);
}

// The clue being typed, white on the cursor's colour over the clue corner of its side.
void TypedClue(QPainter& painter, const KeyboardState& keys) {
    const CellCursor& cursor = keys.cursor;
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
    painter.drawText(box, Qt::AlignCenter,
                     QString::number(keys.typedClue).rightJustified(keys.typedDigits, u'0'));
}

}  // namespace

QColor CursorColour() {
    return palette::kCursorMagenta;
}

void PaintCursor(QPainter& painter, const KeyboardState& keys, Mode mode, QPoint scroll) {
    painter.save();
    painter.translate(-scroll);
    const QRect cell = ToQRect(CursorArea(keys.cursor));
    Frame(painter, cell, EdgesFor(mode, keys.cursor.side));
    if (mode == Mode::Creation && keys.typedDigits > 0) {
        TypedClue(painter, keys);
    }
    painter.restore();
}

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
