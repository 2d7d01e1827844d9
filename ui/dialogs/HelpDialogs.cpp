/*
 * Each dialog only passes its DialogId to TemplateDialog. None overrides FillFields or
 * AcceptFields, so OK simply closes it.
 */
#include "ui/dialogs/HelpDialogs.h"

namespace tallix {

AboutDialog::AboutDialog(QWidget* parent) : TemplateDialog(DialogId::About, parent) {}
RulesDialog::RulesDialog(QWidget* parent) : TemplateDialog(DialogId::Rules, parent) {}
CreationHelpDialog::CreationHelpDialog(QWidget* parent)
    : TemplateDialog(DialogId::CreationHelp, parent) {}
AnswerHelpDialog::AnswerHelpDialog(QWidget* parent)
    : TemplateDialog(DialogId::AnswerHelp, parent) {}
ExitConfirmDialog::ExitConfirmDialog(QWidget* parent)
    : TemplateDialog(DialogId::ExitConfirm, parent) {}

}  // namespace tallix
