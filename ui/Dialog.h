// A modal dialog made from a template. Subclasses act on OK by overriding OnOK; closing the
// dialog any other way is Cancel.
#pragma once

#include <QDialog>
#include <QMap>
#include <QMessageBox>
#include <QString>

namespace tallix {

// A message box captioned with the application title, with one OK button.
void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon);

class CDialog : public QDialog {
    Q_OBJECT
  public:
    CDialog(int templateId, QWidget* parent);

    // Shows the dialog modally; IDOK (1) when it ended with OK, else IDCANCEL (2).
    int DoModal();

    // The control with that id, or nullptr.
    QWidget* GetDlgItem(int id) const { return controls_.value(id, nullptr); }

    void accept() override;

  protected:
    // Called before the dialog is shown.
    virtual void OnInitDialog() {}
    // Called for OK; returns false to keep the dialog open.
    virtual bool OnOK() { return true; }

  private:
    QMap<int, QWidget*> controls_;
};

}  // namespace tallix
