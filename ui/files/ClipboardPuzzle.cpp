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
    const QString held = QGuiApplication::clipboard()->text();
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
