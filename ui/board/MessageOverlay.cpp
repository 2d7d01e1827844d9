/*
 * Computes and draws the floating copy of the message band: the band rectangle comes from fixed
 * layout constants, and the visibility test, the target area and the painting all derive from it.
 */
#include "ui/board/MessageOverlay.h"

#include <QImage>
#include <QPainter>

#include "draw/Layout.h"

namespace tallix {

QRect MessageBand() {
    const int top = layout::kMessageAt.y - 10;
    return QRect(0, top, layout::kCanvasWidth, layout::kBoardOrigin - top);
}

bool MessageOverlayShown(bool hasMessage, QPoint scroll) {
    // The band's own top, or the space before the text's start, scrolled past.
    const int textSlack = layout::kMessageAt.x - 10;
    return hasMessage && (scroll.y() > MessageBand().top() || scroll.x() > textSlack);
}

QRect MessageOverlayArea(QPoint scroll, int width) {
    const QRect band = MessageBand();
    // The band follows the scroll upward until its top would leave the viewport, then stays at 0.
    return QRect(0, qMax(0, band.top() - scroll.y()), width, band.height());
}

void PaintMessageOverlay(QPainter& painter, const QImage& canvas, QPoint scroll, int width) {
    const QRect band = MessageBand();
    painter.drawImage(MessageOverlayArea(scroll, width).topLeft(), canvas,
                      QRect(band.left(), band.top(), width, band.height()));
}

}  // namespace tallix
