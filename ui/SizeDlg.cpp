/*
 * Runs the board size dialog. OnInitDialog puts m_width and m_height into the two fields and
 * selects the width. OnOK reads both fields through ExchangeInt and copies them into the members
 * only when both pass.
 */
#include "ui/SizeDlg.h"

#include <QLineEdit>

#include "model/PuzzleState.h"
#include "ui/CommandIds.h"
#include "ui/StringTable.h"

namespace tallix {

CSizeConfirmDlg::CSizeConfirmDlg(QWidget* parent) : CDialog(IDD_SIZE_CONFIRM, parent) {}

CSizeDlg::CSizeDlg(QWidget* parent) : CDialog(IDD_SIZE, parent) {}

void CSizeDlg::OnInitDialog() {
    auto* widthEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_WIDTH));
    auto* heightEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_HEIGHT));
    // If either control is not a QLineEdit, both fields stay empty and focus is not moved.
    if (widthEdit == nullptr || heightEdit == nullptr) {
        return;
    }
    widthEdit->setText(QString::number(m_width));
    heightEdit->setText(QString::number(m_height));
    widthEdit->setFocus(Qt::TabFocusReason);
    widthEdit->selectAll();
}

bool CSizeDlg::OnOK() {
    int width = 0;
    int height = 0;
    // The || stops at the first failure, so a bad width is reported alone and the height is not
    // read.
    if (!ExchangeInt(IDC_WIDTH, kMinWidth, kMaxWidth, width) ||
        !ExchangeInt(IDC_HEIGHT, kMinHeight, kMaxHeight, height)) {
        return false;
    }
    // The members change only after both checks pass, so a refused OK leaves the earlier values in
    // place.
    m_width = width;
    m_height = height;
    return true;
}

bool CSizeDlg::ExchangeInt(int controlId, int minimum, int maximum, int& value) {
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(controlId));
    if (edit == nullptr) {
        return false;
    }
    bool isInteger = false;
    // Base-10 parsing after trimming: " 12 " passes, while "12a" and an empty field fail. On
    // failure toInt leaves value at 0.
    value = edit->text().trimmed().toInt(&isInteger, 10);
    QString problem;
    if (!isInteger) {
        problem = LoadResourceString(IDP_PARSE_INT);
    } else if (value < minimum || value > maximum) {
        problem = LoadResourceString(IDP_PARSE_INT_RANGE).arg(minimum).arg(maximum);
    }
    if (problem.isEmpty()) {
        return true;
    }
    ShowMessage(this, problem, QMessageBox::Warning);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

}  // namespace tallix
