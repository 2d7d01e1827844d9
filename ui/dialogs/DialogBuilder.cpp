#include "ui/dialogs/DialogBuilder.h"

#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

namespace tallix {
namespace {

// The right margin a dialog keeps beside its widest line, in dialog units (the templates' left
// margin).
constexpr int kDialogMarginUnits = 6;
// The title bar's icon and buttons beside the title, in pixels, with room to spare for the
// window manager's decorations.
constexpr int kTitleBarButtonsWidth = 120;

int MulDivRounded(int value, int numerator, int denominator) {
    const int product = value * numerator;
    return product >= 0 ? (product + denominator / 2) / denominator
                        : -((-product + denominator / 2) / denominator);
}

QPixmap ResourcePicture(const char* path) {
    return path != nullptr ? QPixmap(QString::fromLatin1(path)) : QPixmap();
}

QWidget* CreateControl(QDialog& dialog, const ControlTemplate& control, const QRect& area) {
    const QString text = control.text != nullptr ? QString::fromUtf8(control.text) : QString();
    switch (control.kind) {
        case ControlKind::DefaultButton:
        case ControlKind::Button: {
            auto* button = new QPushButton(text, &dialog);
            button->setGeometry(area);
            button->setDefault(control.kind == ControlKind::DefaultButton);
            if (control.id == ControlId::Ok) {
                QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
            } else if (control.id == ControlId::Cancel) {
                QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
            }
            return button;
        }
        case ControlKind::Static: {
            auto* label = new QLabel(&dialog);
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // One line, as wide as it needs: the substitute face may run a little wider or
            // taller than the one the layout was made for (the dialog widens to hold it).
            const QFontMetrics metrics(dialog.font());
            const int width = qMax(area.width(), metrics.horizontalAdvance(text) + 1);
            label->setGeometry(area.left(), area.top(), width,
                               qMax(area.height(), metrics.height()));
            return label;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(&dialog);
            edit->setGeometry(area);
            return edit;
        }
        case ControlKind::Bitmap: {
            auto* picture = new QLabel(&dialog);
            const QPixmap pixmap = ResourcePicture(control.picture);
            picture->setPixmap(pixmap);
            picture->setGeometry(
                QRect(area.topLeft(), pixmap.isNull() ? area.size() : pixmap.size()));
            return picture;
        }
        case ControlKind::Icon: {
            auto* icon = new QLabel(&dialog);
            const QPixmap pixmap = ResourcePicture(control.picture);
            icon->setPixmap(pixmap.isNull() ? pixmap : pixmap.scaled(32, 32));
            icon->setGeometry(QRect(area.topLeft(), QSize(32, 32)));
            return icon;
        }
    }
    return nullptr;
}

// The width the dialog needs: its controls with a margin on the right as on the left, and the
// whole title beside the title bar's icon and buttons.
int NeededWidth(const QDialog& dialog, const QList<QWidget*>& widgets) {
    int width = dialog.width();
    const int margin = DialogUnitsToPixels(kDialogMarginUnits, 0, 0, 0).x();
    for (const QWidget* widget : widgets) {
        width = qMax(width, widget->geometry().right() + 1 + margin);
    }
    const QFontMetrics titleMetrics(dialog.font());
    return qMax(width,
                titleMetrics.horizontalAdvance(dialog.windowTitle()) + kTitleBarButtonsWidth);
}

}  // namespace

QRect DialogUnitsToPixels(int x, int y, int width, int height) {
    return QRect(MulDivRounded(x, kBaseUnitX, 4), MulDivRounded(y, kBaseUnitY, 8),
                 MulDivRounded(width, kBaseUnitX, 4), MulDivRounded(height, kBaseUnitY, 8));
}

QFont DialogFont() {
    QFont font;
    font.setFamilies(QStringList{QString::fromUtf8(kDialogFontFace), QStringLiteral("MS PGothic"),
                                 QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                 QStringLiteral("Noto Sans CJK JP")});
    // Points at 96 dots per inch, as the layout assumes.
    font.setPixelSize(kDialogFontPoints * 96 / 72);
    return font;
}

QMap<ControlId, QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    dialog.setWindowTitle(QString::fromUtf8(dialogTemplate.title));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFont(DialogFont());
    const QRect client = DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height);
    dialog.setFixedSize(client.size());

    QMap<ControlId, QWidget*> controls;
    QList<QWidget*> widgets;
    for (int i = 0; i < dialogTemplate.controlCount; ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        const QRect area = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
        QWidget* widget = CreateControl(dialog, control, area);
        if (widget != nullptr) {
            widgets.append(widget);
        }
        if (widget != nullptr && control.id != ControlId::None) {
            controls.insert(control.id, widget);
        }
    }
    dialog.setFixedSize(NeededWidth(dialog, widgets), client.height());
    return controls;
}

}  // namespace tallix
