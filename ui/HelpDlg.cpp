/*
 * Binds each fixed dialog class to its template id; all behaviour, including OK returning IDOK,
 * comes from CDialog.
 */
#include "ui/HelpDlg.h"

#include "ui/CommandIds.h"

namespace tallix {

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(IDD_ABOUTBOX, parent) {}
CRulesDlg::CRulesDlg(QWidget* parent) : CDialog(IDD_RULES, parent) {}
CCreationHelpDlg::CCreationHelpDlg(QWidget* parent) : CDialog(IDD_HELP_CREATION, parent) {}
CAnswerHelpDlg::CAnswerHelpDlg(QWidget* parent) : CDialog(IDD_HELP_ANSWER, parent) {}
CExitConfirmDlg::CExitConfirmDlg(QWidget* parent) : CDialog(IDD_EXIT_CONFIRM, parent) {}

}  // namespace tallix
