/*
 * Produces the editor view as PNG bytes and the printed page as PDF bytes in memory, each
 * returning an empty array on any failure. ViewPng sizes a white RGB32 image from the board's
 * pixel size, runs the paint preparation against a recording window and then paints through a
 * Canvas. PagePdf sets up an A4 writer and lets the print code draw onto it.
 */
#include "cli/draw/PageBytes.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "draw/Canvas.h"
#include "draw/Layout.h"
#include "draw/PrintPage.h"
#include "draw/RecordingWindowServices.h"
#include "draw/ViewPainter.h"

namespace tallix::cli {

namespace {
// As the editor's printer writes a PDF: 1200 dots per inch, A4, Qt's 10 pt margins.
constexpr int kPdfDotsPerInch = 1200;
constexpr double kPdfMarginPoints = 10;
}  // namespace

QByteArray ViewPng(Puzzle& puzzle, const ViewState& view, bool nonConsecutive) {
    const layout::Size size = layout::RenderSize(layout::BoardPixelWidth(puzzle.width),
                                                 layout::BoardPixelHeight(puzzle.height));
    QImage image(size.width, size.height, QImage::Format_RGB32);
    // A null image, from a zero size or a failed allocation, yields empty bytes rather than an
    // empty picture.
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::white);  // the view's erased background
    {
        // No window here: the layout work only prepares the state for painting.
        RecordingWindowServices window;
        const PaintPlan plan = PrepareForPaint(puzzle, window, false);
        QPainter painter(&image);
        Canvas canvas(painter);
        PaintView(puzzle, view, nonConsecutive, plan, canvas);
    }
    // The painter's scope has closed by here, so all painting is in the image before it is
    // encoded.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

QByteArray PagePdf(const Puzzle& puzzle) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // Writer and painter live only in this scope, so both are gone before pdf is inspected
        // below.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints),
            QPageLayout::Point));
        writer.setTitle(QStringLiteral("簡易タリックス"));
        writer.setCreator(QStringLiteral("Tallix"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        // The print code receives the writer's resolution (1200 dots per inch) to scale its
        // drawing to the page.
        DrawPrintedPage(puzzle, painter, writer.resolution());
        if (!painter.end()) {
            return {};
        }
    }
    // A complete PDF ends with its end-of-file marker.
    return pdf.right(64).contains("%%EOF") ? pdf : QByteArray();
}

}  // namespace tallix::cli
