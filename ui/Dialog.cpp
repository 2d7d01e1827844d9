/*
 * Builds modal dialogs from the template table and maps exec's outcome to IDOK or IDCANCEL.
 * OnInitDialog runs before showing, and OK closes only when OnOK agrees.
 */
#include "ui/Dialog.h"

#include "ui/CommandIds.h"
#include "ui/DialogBuilder.h"
#include "ui/DialogTemplates.h"
#include "ui/StringTable.h"

namespace tallix {

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, LoadResourceString(IDS_APP_TITLE), text, QMessageBox::Ok, parent);
    box.exec();
}

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent) {
    // An unknown id leaves the dialog without controls.
    if (const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId)) {
        controls_ = BuildDialog(*this, *dialogTemplate);
    }
}

int CDialog::DoModal() {
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CDialog::accept() {
    if (OnOK()) {
        QDialog::accept();
    }
}

}  // namespace tallix
