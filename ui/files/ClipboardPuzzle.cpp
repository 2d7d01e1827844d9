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

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace tallix
