/*
 * Shows boardWidth and boardHeight in the fields before opening. On OK it parses both fields and
 * writes the members only when both are integers in range.
 */
#include "ui/dialogs/SizeDialogs.h"

#include <QLineEdit>

#include "model/board/Puzzle.h"
#include "ui/common/StringTable.h"

namespace tallix {

SizeConfirmDialog::SizeConfirmDialog(QWidget* parent)
    : TemplateDialog(DialogId::SizeConfirm, parent) {}

// The fields are found by template id and cast with qobject_cast. Either is null if the template
// lacks that id or gives it a non-edit control, which FillFields and ReadNumber both allow for.
SizeDialog::SizeDialog(QWidget* parent)
    : TemplateDialog(DialogId::Size, parent),
      widthField_(qobject_cast<QLineEdit*>(control(ControlId::WidthField))),
      heightField_(qobject_cast<QLineEdit*>(control(ControlId::HeightField))) {}

void SizeDialog::FillFields() {
    if (widthField_ == nullptr || heightField_ == nullptr) {
        return;
    }
    widthField_->setText(QString::number(boardWidth));
    heightField_->setText(QString::number(boardHeight));
    widthField_->setFocus(Qt::TabFocusReason);
    widthField_->selectAll();
}

// Width is checked first. If it fails, height is never read, and neither member changes until both
// pass.
bool SizeDialog::AcceptFields() {
    int width = 0;
    int height = 0;
    if (!ReadNumber(widthField_, kMinWidth, kMaxWidth, width) ||
        !ReadNumber(heightField_, kMinHeight, kMaxHeight, height)) {
        return false;
    }
    boardWidth = width;
    boardHeight = height;
    return true;
}

bool SizeDialog::ReadNumber(QLineEdit* field, int minimum, int maximum, int& value) {
    if (field == nullptr) {
        return false;
    }
    bool isInteger = false;
    // Trims and parses in base 10, so " 12 " is accepted, while "", "12a" or "1.5" set isInteger
    // false.
    value = field->text().trimmed().toInt(&isInteger, 10);
    QString problem;
    if (!isInteger) {
        problem = UiString(UiText::ParseInt);
    } else if (value < minimum || value > maximum) {
        problem = UiString(UiText::ParseIntRange).arg(minimum).arg(maximum);
    }
    if (problem.isEmpty()) {
        return true;
    }
    // The warning is modal, so focus moves back to the faulty field only after the user dismisses
    // it.
    ShowMessage(this, problem, QMessageBox::Warning);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}

}  // namespace tallix
