// The fixed dialogs of the Help and File menus: version information, the rules, the two sheets
// of operating instructions, and the exit confirmation. They have no data of their own.
#pragma once

#include "ui/Dialog.h"

namespace tallix {

class CAboutDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent);
};

class CRulesDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CRulesDlg(QWidget* parent);
};

class CCreationHelpDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CCreationHelpDlg(QWidget* parent);
};

class CAnswerHelpDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CAnswerHelpDlg(QWidget* parent);
};

class CExitConfirmDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CExitConfirmDlg(QWidget* parent);
};

}  // namespace tallix
