/*
 * Draws the board as a standalone picture: a clamped cell size, a line width scaled from it, and a
 * margin around the grid. Black cells are filled and crossed with their clues, white cells may
 * carry digits, and the grid outlines come last. BoardImageSize and DrawBoardImage share CellSize
 * and Margin, so the canvas that BoardPng and BoardSvg create fits exactly what is drawn. Both
 * return empty bytes for a board with no columns or rows, or when the painter or encoder fails.
 */
#include "draw/BoardImage.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "draw/Palette.h"

namespace tallix {

namespace {

// Out-of-range sizes are pulled to the ends, not refused: 4 gives 8, and 500 gives 200.
int CellSize(const BoardImageOptions& options) {
    return std::clamp(options.cellSize, kMinImageCell, kMaxImageCell);
}

// The page's lines are 0.2 mm on a 7 mm cell.
double LineWidth(int cell) {
    // The width never goes below one pixel: cell 8 gives 1.0, cell 40 gives about 1.14, and cell
    // 70 gives 2.0.
    return std::max(1.0, cell / 35.0);
}

int Margin(int cell) {
    // Rounds the line width up to whole pixels, so half of an outer line always fits: 1.0 gives 1,
    // 1.14 gives 2, and 2.0 gives 2.
    return static_cast<int>(LineWidth(cell) + 0.999);
}

// A damaged file may carry any size: never walk outside the grid.
int Columns(const Puzzle& puzzle) {
    return std::clamp<int>(puzzle.width, 0, kGridColumns);
}
int Rows(const Puzzle& puzzle) {
    return std::clamp<int>(puzzle.height, 0, kGridRows);
}

QFont ClueFont(int cell) {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    // Clues take 8/25 of the cell, at least 4 px: cell 40 gives 12 px.
    font.setPixelSize(std::max(4, cell * 8 / 25));
    return font;
}

QFont DigitFont(int cell) {
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    // Digits take three quarters of the cell, at least 6 px: cell 40 gives 30 px.
    font.setPixelSize(std::max(6, cell * 3 / 4));
    return font;
}

// The caller sets the clue font first; the white pen's width comes from the box, which is one cell
// wide.
void DrawBlackCell(const Puzzle& puzzle, QPainter& painter, int c, int r, const QRectF& box) {
    painter.fillRect(box, palette::kBlack);
    painter.setPen(QPen(palette::kWhite, LineWidth(static_cast<int>(box.width())), Qt::SolidLine,
                        Qt::RoundCap));
    painter.drawLine(box.topLeft(), box.bottomRight());
    // Neighbouring black cells stay apart by a white line, as on the page.
    if (r > 0 && puzzle.cell(c, r - 1).isBlack()) {
        painter.drawLine(box.topLeft(), box.topRight());
    }
    if (c > 0 && puzzle.cell(c - 1, r).isBlack()) {
        painter.drawLine(box.topLeft(), box.bottomLeft());
    }
    const Cell& cell = puzzle.cell(c, r);
    const double size = box.width();
    painter.setPen(palette::kWhite);
    // Each clue in the wide part of its triangle, clear of the diagonal: across above it, down
    // below it.
    if (cell.acrossClue() > 0) {
        // At cell 40 the across clue sits in x 20 to 38.4 and y 2.4 to 17.6 of the box, above the
        // diagonal.
        painter.drawText(
            QRectF(box.left() + 0.50 * size, box.top() + 0.06 * size, 0.46 * size, 0.38 * size),
            Qt::AlignCenter, QString::number(cell.acrossClue()));
    }
    if (cell.downClue() > 0) {
        painter.drawText(
            QRectF(box.left() + 0.04 * size, box.top() + 0.56 * size, 0.46 * size, 0.38 * size),
            Qt::AlignCenter, QString::number(cell.downClue()));
    }
}

}  // namespace

// For a 10 x 10 board at cell 40 the margin is 2, so the picture is 404 x 404.
QSize BoardImageSize(const Puzzle& puzzle, const BoardImageOptions& options) {
    if (Columns(puzzle) == 0 || Rows(puzzle) == 0) {
        return QSize();
    }
    const int cell = CellSize(options);
    const int margin = Margin(cell);
    return QSize(Columns(puzzle) * cell + 2 * margin, Rows(puzzle) * cell + 2 * margin);
}

void DrawBoardImage(const Puzzle& puzzle, QPainter& painter, const BoardImageOptions& options) {
    const int cell = CellSize(options);
    const int margin = Margin(cell);
    const QFont clueFont = ClueFont(cell);
    const QFont digitFont = DigitFont(cell);
    painter.save();
    // Lines of about one pixel stay crisp without smoothing (smoothed they turn grey).
    painter.setRenderHint(QPainter::Antialiasing, LineWidth(cell) >= 2.0);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The fill covers the margin too, since the size includes it.
    painter.fillRect(QRect(QPoint(0, 0), BoardImageSize(puzzle, options)), palette::kWhite);
    for (int c = 0; c < Columns(puzzle); ++c) {
        for (int r = 0; r < Rows(puzzle); ++r) {
            const QRectF box(margin + c * cell, margin + r * cell, cell, cell);
            const Cell& content = puzzle.cell(c, r);
            if (content.isBlack()) {
                painter.setFont(clueFont);
                DrawBlackCell(puzzle, painter, c, r, box);
            } else if (options.digits && content.holdsDigit()) {
                painter.setFont(digitFont);
                painter.setPen(palette::kDigitGreen);
                painter.drawText(box, Qt::AlignCenter, QString::number(content.digit()));
            }
        }
    }
    // The grid on top, so every cell has its whole outline.
    painter.setPen(QPen(palette::kBlack, LineWidth(cell)));
    painter.setBrush(Qt::NoBrush);
    for (int c = 0; c < Columns(puzzle); ++c) {
        for (int r = 0; r < Rows(puzzle); ++r) {
            // Black cells get no outline: their own fill forms their edge, and a black outline
            // would cover the white lines between black neighbours.
            if (!puzzle.cell(c, r).isBlack()) {
                painter.drawRect(QRectF(margin + c * cell, margin + r * cell, cell, cell));
            }
        }
    }
    // Restores the caller's render hints, pen and brush.
    painter.restore();
}

QByteArray BoardPng(const Puzzle& puzzle, const BoardImageOptions& options) {
    const QSize size = BoardImageSize(puzzle, options);
    if (size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::kWhite);
    {
        QPainter painter(&image);
        DrawBoardImage(puzzle, painter, options);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A buffer that will not open, or a failed encoding, gives empty bytes rather than a partial
    // PNG.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

QByteArray BoardSvg(const Puzzle& puzzle, const BoardImageOptions& options) {
    const QSize size = BoardImageSize(puzzle, options);
    if (size.isEmpty()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The view box equals the size, so SVG user units are the picture's pixels.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Printed, a cell is 7 mm wide, as on the printed page.
    generator.setResolution(static_cast<int>(std::lround(CellSize(options) * 25.4 / 7.0)));
    generator.setTitle(QStringLiteral("Tallix"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return {};
    }
    DrawBoardImage(puzzle, painter, options);
    if (!painter.end()) {
        return {};
    }
    return bytes;
}

}  // namespace tallix
