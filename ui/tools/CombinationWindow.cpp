#include "ui/tools/CombinationWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/StringTable.h"
#include "ui/tools/CombinationFacts.h"

namespace tallix {
namespace {

constexpr int kGap = 8;

}  // namespace

CombinationWindow::CombinationWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool), label_(new QLabel(this)) {
    setWindowTitle(UiString(UiText::CombinationTitle));
    setAttribute(Qt::WA_ShowWithoutActivating);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setMinimumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
}

void CombinationWindow::ShowBesideOwner() {
    QWidget* owner = parentWidget();
    if (owner != nullptr) {
        const QRect frame = owner->frameGeometry();
        QPoint place(frame.right() + kGap, frame.top());
        const QScreen* screen = owner->screen();
        if (screen != nullptr) {
            // Right of the window, else left of it, else at the screen's right edge, over the
            // window's buttons rather than its board.
            const QRect room = screen->availableGeometry();
            const int width = sizeHint().width();
            if (place.x() + width > room.right()) {
                place.setX(frame.left() - kGap - width >= room.left()
                               ? frame.left() - kGap - width
                               : std::max(room.left(), room.right() - width));
            }
        }
        move(place);
    }
    // The board keeps the keys, also where the window system activates a new window.
    QWidget* focused = QApplication::focusWidget();
    show();
    if (focused != nullptr) {
        focused->activateWindow();
        focused->setFocus();
    }
}

void CombinationWindow::ShowCell(const Puzzle& state, int x, int y) {
    const QString text = QString::fromStdString(CombinationText(state, x, y)).trimmed();
    if (text != label_->text()) {
        label_->setText(text);
        adjustSize();
    }
}

QString CombinationWindow::Text() const {
    return label_->text();
}

}  // namespace tallix
