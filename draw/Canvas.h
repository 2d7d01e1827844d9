// Pixel-exact drawing on a QPainter: what the view's paint needs. Coordinates are logical pixels of
// the painter (which may be translated by the scroll position). Rectangles leave out their right
// and bottom edge, line ends are not drawn, and sheet copies are 1:1 with a raster operation.
// The raster operations need a raster target (a QImage or a widget), not a PDF or printer.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "draw/Rect.h"

class QImage;
class QPainter;

namespace tallix {

struct Pen {
    QColor colour{0, 0, 0};
    int width = 1;      // a wide pen straddles the outline, its extra pixels outside
    bool none = false;  // draws no outline
};

struct Brush {
    QColor colour{255, 255, 255};
    bool hollow = false;  // fills nothing
};

enum class RasterOp {
    Copy,  // the source replaces the destination
    And,   // bitwise AND of source and destination
};

class Canvas {
  public:
    // Starts with a black one-pixel pen, a white brush, black text on an
    // opaque white background, the system font.
    explicit Canvas(QPainter& painter);

    QPainter& painter() { return painter_; }

    // Each Set returns what was set before, so that the caller can put it back.
    Pen SetPen(const Pen& pen);
    Brush SetBrush(const Brush& brush);
    QFont SetFont(const QFont& font);
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const QFont& font() const { return font_; }

    void SetTextColour(const QColor& colour) { textColour_ = colour; }
    void SetBackgroundColour(const QColor& colour) { backgroundColour_ = colour; }
    // Opaque: text cells are filled with the background colour first; else transparent.
    void SetBackgroundOpaque(bool opaque) { opaqueText_ = opaque; }

    // Fills the rectangle with the brush and outlines it with the pen. The outline of a
    // one-pixel pen runs on the pixels left, top, right - 1 and bottom - 1.
    void DrawRectangle(const Rect& rect);

    // Copies sourceRect of the source 1:1 to (x, y). A source rectangle that is empty or not
    // wholly inside the source image copies nothing.
    void CopyImage(int x, int y, const QImage& source, const Rect& sourceRect, RasterOp op);

    // A line from (fromX, fromY) to (toX, toY) with the pen; the end point itself is not drawn.
    void DrawLine(int fromX, int fromY, int toX, int toY);

    // The outline of the ellipse inscribed in the rectangle, drawn with the pen inside it.
    void DrawEllipseOutline(const Rect& rect);

    // Text from its top-left corner with the selected font and the text colour.
    void DrawText(int x, int y, const QString& text);

    // The font a fresh canvas starts with: a Japanese gothic face, 16 pixels high.
    static QFont DefaultFont();

  private:
    void FillBand(int left, int top, int right, int bottom, const QColor& colour);

    QPainter& painter_;
    Pen pen_;
    Brush brush_;
    QFont font_;
    QColor textColour_{0, 0, 0};
    QColor backgroundColour_{255, 255, 255};
    bool opaqueText_ = true;
};

}  // namespace tallix
