/*
 * Builds the main window's menu bar and accelerators from tables and sends every chosen command
 * through RouteCommand. After each routed command, and before any menu opens, UpdateCommandStates
 * asks the same targets for check marks. Until SetRoute is called, only the frame itself is asked,
 * so no command reaches the view, the document or the application.
 */
#include "ui/MainFrame.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include "ui/AcceleratorTable.h"
#include "ui/CommandIds.h"
#include "ui/MenuBuilder.h"
#include "ui/MenuTable.h"
#include "ui/StringTable.h"
#include "ui/TallixDoc.h"

namespace tallix {

CMainFrame::CMainFrame() {
    // Menu items and accelerators share this callback, so a shortcut takes the same route as its
    // menu item.
    auto onCommand = [this](int id) { RouteCommand(id); };
    BuildMenuBar(*menuBar(), kMainMenu, kMainMenuSize, onCommand);
    BuildAccelerators(*this, kMainAccelerators, kMainAcceleratorsSize, onCommand);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    }
    // The icon file is named after the number of IDR_MAINFRAME.
    setWindowIcon(QIcon(QStringLiteral(":/res/%1.png").arg(IDR_MAINFRAME)));
}

void CMainFrame::SetRoute(CommandTarget* view, CTallixDoc* document, CommandTarget* application) {
    view_ = view;
    document_ = document;
    application_ = application;
    // A null document is accepted: nothing is connected, and OnUpdateFrameTitle then shows an
    // empty document title.
    if (document_ != nullptr) {
        connect(document_, &CTallixDoc::titleChanged, this, &CMainFrame::OnUpdateFrameTitle);
    }
    UpdateCommandStates();
}

bool CMainFrame::RouteCommand(int id) {
    CommandTarget* const targets[] = {view_, document_, this, application_};
    bool taken = false;
    for (CommandTarget* target : targets) {
        if (target != nullptr && target->OnCommand(id)) {
            taken = true;
            break;
        }
    }
    // Check marks are refreshed even when no target took the command.
    UpdateCommandStates();
    return taken;
}

void CMainFrame::UpdateCommandStates() {
    CommandTarget* const targets[] = {view_, document_, this, application_};
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            // The first target that answers decides the item's check mark. An item no target
            // answers keeps its previous checkable state.
            CommandState state;
            state.id = action->data().toInt();
            for (CommandTarget* target : targets) {
                if (target != nullptr && target->OnUpdateCommand(state)) {
                    action->setCheckable(true);
                    action->setChecked(state.checked);
                    break;
                }
            }
            action->setEnabled(true);
        }
    }
}

QAction* CMainFrame::MenuAction(int id) const {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->data().toInt() == id) {
                return action;
            }
        }
    }
    return nullptr;
}

void CMainFrame::OnUpdateFrameTitle() {
    const QString documentTitle = document_ != nullptr ? document_->GetTitle() : QString();
    setWindowTitle(documentTitle + QStringLiteral(" - ") +
                   DocumentStringPart(DocStringPart::FrameTitle));
}

void CMainFrame::ResizeOuter(int outerWidth, int outerHeight) {
    // The difference between frame and client geometry is the size of the borders and title bar.
    // With 8 by 31 of decorations, an outer size of 400 by 300 gives a client of 392 by 269.
    const QSize decorations = frameGeometry().size() - geometry().size();
    resize(outerWidth - decorations.width(), outerHeight - decorations.height());
}

}  // namespace tallix
