/*
 * Walks the menu table once, in order. Each popup row opens a new popup, and the separators and
 * items that follow go into the latest popup; rows before the first popup are skipped.
 */
#include "ui/app/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tallix {

void BuildMenuBar(QMenuBar& menuBar, const MenuEntry* entries, std::size_t count,
                  const std::function<void(Command)>& onCommand) {
    QMenu* popup = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const MenuEntry& entry = entries[i];
        switch (entry.row) {
            case MenuRow::Popup:
                popup = menuBar.addMenu(QString::fromUtf8(entry.text));
                break;
            case MenuRow::Separator:
                if (popup != nullptr) {
                    popup->addSeparator();
                }
                break;
            case MenuRow::Item:
                if (popup != nullptr) {
                    QAction* action = popup->addAction(QString::fromUtf8(entry.text));
                    const Command command = entry.command;
                    action->setData(QVariant::fromValue(command));
                    // The lambda holds its own copies of onCommand and the command, so the
                    // function passed in need not outlive this call.
                    QObject::connect(action, &QAction::triggered,
                                     [onCommand, command]() { onCommand(command); });
                }
                break;
        }
    }
}

}  // namespace tallix
