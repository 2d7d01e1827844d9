// The two dialogs of the Size menu: the confirmation before a fixed size, and the size dialog.
#pragma once

#include "ui/Dialog.h"

namespace tallix {

// "Change the size?" with OK and Cancel.
class CSizeConfirmDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CSizeConfirmDlg(QWidget* parent);
};

// Width and height of the board, each in its own field. OK succeeds only when both fields
// hold integers in range (width first); otherwise a message names the range, the field is
// selected and the dialog stays open.
class CSizeDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CSizeDlg(QWidget* parent);

    int m_width = 0;
    int m_height = 0;

  protected:
    void OnInitDialog() override;
    bool OnOK() override;

  private:
    // Reads the field into value; on failure tells the user and selects the field.
    bool ExchangeInt(int controlId, int minimum, int maximum, int& value);
};

}  // namespace tallix
