// The fixed dialogs of the Help and File menus: version information, the rules, the two sheets
// of operating instructions, and the exit confirmation. They have no data of their own.
#pragma once

#include "ui/dialogs/TemplateDialog.h"

namespace tallix {

class AboutDialog : public TemplateDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent);
};

class RulesDialog : public TemplateDialog {
    Q_OBJECT
  public:
    explicit RulesDialog(QWidget* parent);
};

class CreationHelpDialog : public TemplateDialog {
    Q_OBJECT
  public:
    explicit CreationHelpDialog(QWidget* parent);
};

class AnswerHelpDialog : public TemplateDialog {
    Q_OBJECT
  public:
    explicit AnswerHelpDialog(QWidget* parent);
};

class ExitConfirmDialog : public TemplateDialog {
    Q_OBJECT
  public:
    explicit ExitConfirmDialog(QWidget* parent);
};

}  // namespace tallix
