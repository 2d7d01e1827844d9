#include "draw/PrintPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "draw/JapaneseFonts.h"
#include "draw/Palette.h"
#include "model/board/RunWalk.h"

namespace tallix {

namespace {

using namespace print;

// The faces the page asks for, then the Japanese faces installed in their place.
QFont MinchoFont() {
    QFont font;
    font.setFamilies(MinchoFamilies());
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    return font;
}

QFont GothicFont() {
    QFont font;
    font.setFamilies(GothicFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    return font;
}

// The page in 0.1 mm units drawn in device pixels. Every corner is mapped to a whole device pixel
// the way the page's mapping mode rounds, so rectangles leave out their right and bottom edges
// exactly as on the printer, at any resolution, and fonts get whole pixel sizes.
class LowMetricPage {
  public:
    LowMetricPage(QPainter& painter, double dotsPerInch)
        : painter_(painter), pixelsPerUnit_(dotsPerInch / kUnitsPerInch) {}

    int DeviceX(int x) const { return static_cast<int>(std::lround(x * pixelsPerUnit_)); }
    int DeviceY(int y) const { return static_cast<int>(std::lround(-y * pixelsPerUnit_)); }

    // A white square with a one-pixel black outline, for the corners (left, top) and
    // (right, bottom) in page units (top above bottom).
    void OutlinedWhiteSquare(int left, int top, int right, int bottom) {
        const QRect area = DeviceRect(left, top, right, bottom);
        painter_.fillRect(area, palette::kWhite);
        painter_.setPen(QPen(palette::kBlack, 0));  // one device pixel, as the stock black pen
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area.adjusted(0, 0, -1, -1));
    }

    // The same rectangle filled black with the black outline: all of it black.
    void BlackSquare(int left, int top, int right, int bottom) {
        painter_.fillRect(DeviceRect(left, top, right, bottom), palette::kBlack);
    }

    // A white line 0.2 mm wide with round ends.
    void WhiteLine(int x1, int y1, int x2, int y2) {
        QPen pen(palette::kWhite, kWhitePenWidth * pixelsPerUnit_, Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2)));
    }

    // Text whose character cell has its top-left corner at (x, y), drawn with an opaque
    // background. cellHeight is the font's ascent + descent in page units.
    void Text(int x, int y, const QString& text, QFont font, int cellHeight, const QColor& color,
              const QColor& background) {
        SetCellHeight(font, cellHeight * pixelsPerUnit_);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, painter_.device());
        painter_.setPen(color);
        painter_.setBackground(background);
        painter_.setBackgroundMode(Qt::OpaqueMode);
        painter_.drawText(QPointF(DeviceX(x), DeviceY(y) + metrics.ascent()), text);
        painter_.setBackgroundMode(Qt::TransparentMode);
    }

  private:
    QRect DeviceRect(int left, int top, int right, int bottom) const {
        const int l = DeviceX(left);
        const int t = DeviceY(top);
        return QRect(l, t, DeviceX(right) - l, DeviceY(bottom) - t);
    }

    // A font's height here is its cell height (ascent + descent); Qt sizes fonts by the em, so
    // divide by the face's cell-to-em ratio.
    void SetCellHeight(QFont& font, double devicePixels) const {
        QFont probe = font;
        constexpr int kProbeSize = 1000;
        probe.setPixelSize(kProbeSize);
        const QFontMetricsF probeMetrics(probe, painter_.device());
        double ratio = (probeMetrics.ascent() + probeMetrics.descent()) / kProbeSize;
        if (!(ratio > 0.5 && ratio < 2.0)) {
            ratio = 1.0;
        }
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(devicePixels / ratio))));
    }

    QPainter& painter_;
    double pixelsPerUnit_;
};

QString DigitText(int digit) {
    return QString(QChar(u'0' + digit));
}

void DrawClues(LowMetricPage& page, const Cell& cell, int x, int y) {
    const QFont font = GothicFont();
    auto draw = [&](int left, int top, int clue) {
        if (clue >= 10) {
            page.Text(left, top, DigitText(clue / 10 % 10), font, kClueHeight, palette::kWhite,
                      palette::kBlack);
        }
        page.Text(left + 16, top, DigitText(clue % 10), font, kClueHeight, palette::kWhite,
                  palette::kBlack);
    };
    if (cell.acrossClue() > 0) {
        draw(x + 37, y - 5, cell.acrossClue());
    }
    if (cell.downClue() > 0) {
        draw(x + 4, y - 38, cell.downClue());
    }
}

void DrawCell(LowMetricPage& page, const Puzzle& puzzle, int c, int r) {
    const int x = CellLeft(c);
    const int y = CellTop(r);
    const Cell& cell = puzzle.cell(c, r);
    page.OutlinedWhiteSquare(x, y, x + kCellSize, y - kCellSize);
    if (cell.holdsDigit()) {
        page.Text(x + 13, y - 5, DigitText(cell.digit()), MinchoFont(), kDigitHeight,
                  palette::kDigitGreen, palette::kWhite);
    } else if (cell.isBlack()) {
        page.BlackSquare(x, y, x + kCellSize, y - kCellSize);
        page.WhiteLine(x, y, x + kCellSize, y - kCellSize);
        if (r > 0 && puzzle.cell(c, r - 1).isBlack()) {
            page.WhiteLine(x, y, x + kCellSize, y);
        }
        if (c > 0 && puzzle.cell(c - 1, r).isBlack()) {
            page.WhiteLine(x, y, x, y - kCellSize);
        }
        DrawClues(page, cell, x, y);
    }
}

}  // namespace

void DrawPrintedPage(const Puzzle& puzzle, QPainter& painter, double dotsPerInch) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    LowMetricPage page(painter, dotsPerInch);

    page.Text(kTitleLeft, kTitleTop, QStringLiteral("簡易タリックス"), MinchoFont(), kTitleHeight,
              palette::kBlack, palette::kWhite);

    const int width = BoardColumns(puzzle);
    const int height = BoardRows(puzzle);
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            DrawCell(page, puzzle, c, r);
        }
    }
    painter.restore();
}

}  // namespace tallix
