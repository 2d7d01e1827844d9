// Test helpers for painting: paint a state onto a QImage and look at its pixels.
#pragma once

#include <QImage>
#include <QPainter>

#include "draw/Canvas.h"
#include "draw/RecordingWindowServices.h"
#include "draw/Rect.h"
#include "draw/SpriteSheet.h"
#include "draw/ViewPainter.h"
#include "model/board/Puzzle.h"
#include "support/BoardText.h"

namespace tallix::test {

constexpr QRgb kTealPixel = 0xFF008080;
constexpr QRgb kBlackPixel = 0xFF000000;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kGreenPixel = 0xFF008000;
constexpr QRgb kAquaPixel = 0xFF00FFFF;
constexpr QRgb kYellowPixel = 0xFFFFFF00;
constexpr QRgb kPinkPixel = 0xFFFF8080;

// A white canvas, as the view is after erasing.
inline QImage BlankCanvas() {
    QImage image(1024, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// As the view paints: the layout work first, then the painter. resizeWindow is the view's
// request after a load.
inline void PaintOnto(QImage& image, Puzzle& puzzle, const ViewState& view, bool nonConsecutive,
                      RecordingWindowServices& window, bool resizeWindow = false) {
    const PaintPlan plan = PrepareForPaint(puzzle, window, resizeWindow);
    QPainter painter(&image);
    Canvas canvas(painter);
    PaintView(puzzle, view, nonConsecutive, plan, canvas);
}

// With nothing shown beside the puzzle and the standard rules.
inline void PaintOnto(QImage& image, Puzzle& puzzle, RecordingWindowServices& window,
                      bool resizeWindow = false) {
    PaintOnto(image, puzzle, ViewState(), false, window, resizeWindow);
}

inline QImage Paint(Puzzle& puzzle, const ViewState& view = ViewState(),
                    bool nonConsecutive = false) {
    QImage image = BlankCanvas();
    RecordingWindowServices window;
    PaintOnto(image, puzzle, view, nonConsecutive, window);
    return image;
}

inline int CountPixels(const QImage& image, const Rect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (image.pixel(x, y) == colour) {
                ++count;
            }
        }
    }
    return count;
}

// True when the canvas block at (x, y) is the sheet rectangle pixel for pixel.
inline bool ShowsSprite(const QImage& canvas, int x, int y, const Rect& source) {
    const QImage& sheetImage = SpriteSheetImage();
    for (int dy = 0; dy < source.height(); ++dy) {
        for (int dx = 0; dx < source.width(); ++dx) {
            if (canvas.pixel(x + dx, y + dy) !=
                sheetImage.pixel(source.left + dx, source.top + dy)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tallix::test
