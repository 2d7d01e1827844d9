/*
 * Builds the menu bar and the key bindings from their tables, and both send every command through
 * RouteCommand. Each menu item's check mark is kept current by asking the targets whenever a menu
 * is about to show and after every routed command. Until SetRoute gives it targets, RouteCommand
 * takes nothing and returns false. The caption is rebuilt from the stored puzzle title, and the
 * window is sized from the outside, decorations included.
 */
#include "ui/app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "draw/Layout.h"
#include "ui/app/AcceleratorTable.h"
#include "ui/app/MenuBuilder.h"
#include "ui/app/MenuTable.h"
#include "ui/common/ResourcePaths.h"
#include "ui/common/StringTable.h"

namespace tallix {

MainWindow::MainWindow() {
    auto onCommand = [this](Command command) { RouteCommand(command); };
    BuildMenuBar(*menuBar(), kMainMenu, kMainMenuSize, onCommand);
    BuildAccelerators(*this, kMainAccelerators, kMainAcceleratorsSize, onCommand);
    // Refreshing on aboutToShow means the check marks show the state at the moment the menu opens.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandStates);
    }
    setWindowIcon(QIcon(QString::fromLatin1(kAppIconPath)));
}

void MainWindow::SetRoute(std::vector<CommandTarget*> targets) {
    targets_ = std::move(targets);
    UpdateCommandStates();
}

bool MainWindow::RouteCommand(Command command) {
    bool taken = false;
    for (CommandTarget* target : targets_) {
        if (target->HandleCommand(command)) {
            taken = true;
            break;
        }
    }
    UpdateCommandStates();
    return taken;
}

void MainWindow::UpdateCommandStates() {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            // Each action's data holds the Command that BuildMenuBar stored in it. The first
            // target that answers for that command sets the check mark, and the later targets are
            // not asked.
            CommandState state{action->data().value<Command>()};
            for (CommandTarget* target : targets_) {
                if (target->UpdateCommandState(state)) {
                    action->setCheckable(true);
                    action->setChecked(state.checked);
                    break;
                }
            }
            // Every item stays enabled whatever the targets answer, and an item once made
            // checkable stays checkable.
            action->setEnabled(true);
        }
    }
}

QAction* MainWindow::MenuAction(Command command) const {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->data().value<Command>() == command) {
                return action;
            }
        }
    }
    return nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::ShowUntitledPuzzle() {
    puzzleTitle_ = UiString(UiText::UntitledTitle);
    UpdateCaption();
}

void MainWindow::ShowPuzzlePath(const QString& path) {
    puzzleTitle_ = QFileInfo(path).fileName();
    UpdateCaption();
}

void MainWindow::UpdateCaption() {
    // [*]: Qt's place for the marker of a puzzle with unsaved work.
    setWindowTitle(puzzleTitle_ + QStringLiteral("[*] - ") + UiString(UiText::WindowTitle));
}

void MainWindow::ResizeForBoard(int W, int H) {
    const QRect available = screen()->availableGeometry();
    const layout::Size outer =
        layout::MainWindowOuterSizeOnScreen(W, H, {available.width(), available.height()});
    ResizeOuter(outer.width, outer.height);
}

void MainWindow::ResizeOuter(int outerWidth, int outerHeight) {
    // The frame's size minus the client geometry is the title bar and borders: an outer 800 x 600
    // with 16 x 39 of decorations asks resize for 784 x 561.
    const QSize decorations = frameGeometry().size() - geometry().size();
    resize(outerWidth - decorations.width(), outerHeight - decorations.height());
}

}  // namespace tallix
