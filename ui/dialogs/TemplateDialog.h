// A modal dialog made from a template. Subclasses fill their fields before it shows and check
// them on OK; closing the dialog any other way is Cancel.
#pragma once

#include <QDialog>
#include <QMap>
#include <QMessageBox>
#include <QString>

#include "ui/dialogs/DialogTemplates.h"

namespace tallix {

// A message box captioned with the application title, with one OK button.
void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon);

class TemplateDialog : public QDialog {
    Q_OBJECT
  public:
    TemplateDialog(DialogId id, QWidget* parent);

    // Fills the fields, then shows the dialog modally: QDialog::Accepted or Rejected.
    int exec() override;

    void accept() override;

    // The control that the template gives that id, or nullptr.
    QWidget* control(ControlId id) const { return controls_.value(id, nullptr); }

  protected:
    // Called before the dialog is shown.
    virtual void FillFields() {}
    // Called for OK; returns false to keep the dialog open.
    virtual bool AcceptFields() { return true; }

  private:
    QMap<ControlId, QWidget*> controls_;
};

}  // namespace tallix
