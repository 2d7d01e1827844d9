/*
 * exec fills the fields before the dialog shows. accept closes the dialog only when AcceptFields
 * agrees, while Cancel, Escape and the close box reject without any check.
 */
#include "ui/dialogs/TemplateDialog.h"

#include "ui/dialogs/DialogBuilder.h"
#include "ui/common/StringTable.h"

namespace tallix {

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, UiString(UiText::AppTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

TemplateDialog::TemplateDialog(DialogId id, QWidget* parent) : QDialog(parent) {
    controls_ = BuildDialog(*this, FindDialogTemplate(id));
}

int TemplateDialog::exec() {
    FillFields();
    return QDialog::exec();
}

void TemplateDialog::accept() {
    if (AcceptFields()) {
        QDialog::accept();
    }
}

}  // namespace tallix
