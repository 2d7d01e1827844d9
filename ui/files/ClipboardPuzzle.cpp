#include "ui/files/ClipboardPuzzle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include "draw/BoardImage.h"
#include "model/exchange/ExchangeImport.h"

namespace tallix {
namespace {

QImage BoardBitmap(const Puzzle& state) {
    const BoardImageOptions options;
    QImage image(BoardImageSize(state, options), QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawBoardImage(state, painter, options);
    return image;
}

// The clipboard's text as the bytes it holds, before any conversion: a text over the limit is
// refused by their count, never turned into a QString (two bytes a character) and a copy of
// that. The platform's clipboard hands text/plain over as UTF-8, as do Qt's own QMimeData.
bool ClipboardTextTooLarge(const QMimeData& data, std::size_t maxBytes) {
    for (const QString& format :
         {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")}) {
        if (data.hasFormat(format)) {
            return static_cast<std::size_t>(data.data(format).size()) > maxBytes;
        }
    }
    return false;
}

}  // namespace

void CopyPuzzleToClipboard(const Puzzle& state) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(ExportExchangeText(state, ExchangeFormat::kPuzzLinkUrl)));
    const QImage image = BoardBitmap(state);
    if (!image.isNull()) {
        data->setImageData(image);
    }
    const QByteArray svg = BoardSvg(state);
    if (!svg.isEmpty()) {
        data->setData(QStringLiteral("image/svg+xml"), svg);
    }
    QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it now
}

bool ClipboardText(std::size_t maxBytes, std::string& text) {
    text.clear();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return true;
    }
    if (ClipboardTextTooLarge(*data, maxBytes)) {
        return false;
    }
    const QString held = data->text();
    // Each UTF-16 unit takes at least one byte in UTF-8: a longer text is too large as it is.
    if (static_cast<std::size_t>(held.size()) > maxBytes) {
        return false;
    }
    text = held.toStdString();
    if (text.size() > maxBytes) {
        text.clear();
        return false;
    }
    return true;
}

}  // namespace tallix
