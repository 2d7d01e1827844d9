// The message line over the view while the line itself is scrolled away: on a board larger than
// the window the player works far from the canvas's top, and a refusal, a hint or a verdict
// must still be read. The band is copied from the canvas, so it has the line's own look (yellow
// text on teal); it is drawn over the picture, never into the canvas.
#pragma once

#include <QPoint>
#include <QRect>

class QImage;
class QPainter;

namespace tallix {

// The message line's band on the canvas, from the background above the text to the board's top
// grid line.
QRect MessageBand();

// Whether the band is to be drawn over the view: there is a message, and the view is scrolled
// far enough that its line is (partly) out of sight.
bool MessageOverlayShown(bool hasMessage, QPoint scroll);

// Where the band is drawn on the viewport, `width` pixels wide: at the left edge, at its own
// height while that is in sight, else at the top.
QRect MessageOverlayArea(QPoint scroll, int width);

// Draws the band in that area on a painter of the viewport.
void PaintMessageOverlay(QPainter& painter, const QImage& canvas, QPoint scroll, int width);

}  // namespace tallix
