// The two dialogs of the Size menu: the confirmation before a fixed size, and the size dialog.
#pragma once

#include "ui/dialogs/TemplateDialog.h"

class QLineEdit;

namespace tallix {

// "Change the size?" with OK and Cancel.
class SizeConfirmDialog : public TemplateDialog {
    Q_OBJECT
  public:
    explicit SizeConfirmDialog(QWidget* parent);
};

// Width and height of the board, each in its own field. OK succeeds only when both fields
// hold integers in range (width first); otherwise a message names the range, the field is
// selected and the dialog stays open.
class SizeDialog : public TemplateDialog {
    Q_OBJECT
  public:
    explicit SizeDialog(QWidget* parent);

    // The size shown when the dialog opens, and after OK the size entered.
    int boardWidth = 0;
    int boardHeight = 0;

    QLineEdit* widthField() const { return widthField_; }
    QLineEdit* heightField() const { return heightField_; }

  protected:
    void FillFields() override;
    bool AcceptFields() override;

  private:
    // Reads the field into value; on failure tells the user and selects the field.
    bool ReadNumber(QLineEdit* field, int minimum, int maximum, int& value);

    QLineEdit* widthField_ = nullptr;
    QLineEdit* heightField_ = nullptr;
};

}  // namespace tallix
