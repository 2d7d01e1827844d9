/*
 * Holds the main window's keyboard shortcuts as rows of modifier, key and command number, and
 * turns any such table into QActions on a window. Each action, when triggered, passes its command
 * number to the callback given to BuildAccelerators, so a shortcut and a menu item reach the same
 * command handling. Undo, cut, copy and paste each have two key combinations that lead to the same
 * command.
 */
#include "ui/AcceleratorTable.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "ui/CommandIds.h"

namespace tallix {

const AcceleratorEntry kMainAccelerators[] = {
    {Qt::ControlModifier, Qt::Key_N, ID_FILE_NEW},
    {Qt::ControlModifier, Qt::Key_O, ID_FILE_OPEN},
    {Qt::ControlModifier, Qt::Key_S, ID_FILE_SAVE},
    {Qt::ControlModifier, Qt::Key_P, ID_FILE_PRINT},
    {Qt::ControlModifier, Qt::Key_Z, ID_EDIT_UNDO},
    {Qt::ControlModifier, Qt::Key_X, ID_EDIT_CUT},
    {Qt::ControlModifier, Qt::Key_C, ID_EDIT_COPY},
    {Qt::ControlModifier, Qt::Key_V, ID_EDIT_PASTE},
    {Qt::AltModifier, Qt::Key_Backspace, ID_EDIT_UNDO},
    {Qt::ShiftModifier, Qt::Key_Delete, ID_EDIT_CUT},
    {Qt::ControlModifier, Qt::Key_Insert, ID_EDIT_COPY},
    {Qt::ShiftModifier, Qt::Key_Insert, ID_EDIT_PASTE},
    {Qt::NoModifier, Qt::Key_F6, ID_NEXT_PANE},
    {Qt::ShiftModifier, Qt::Key_F6, ID_PREV_PANE},
};

// The count comes from sizeof, so it stays right when rows are added or removed.
const std::size_t kMainAcceleratorsSize = sizeof(kMainAccelerators) / sizeof(kMainAccelerators[0]);

void BuildAccelerators(QWidget& window, const AcceleratorEntry* entries, std::size_t count,
                       const std::function<void(int)>& onCommand) {
    for (std::size_t i = 0; i < count; ++i) {
        const AcceleratorEntry& entry = entries[i];
        // Parented to the window, which therefore owns and deletes the action.
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(QKeyCombination(Qt::KeyboardModifiers(entry.modifiers),
                                                         static_cast<Qt::Key>(entry.key))));
        // WindowShortcut makes the key fire while focus is anywhere inside this window.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(entry.command);
        // The lambda captures the number and a copy of onCommand by value, so neither the table
        // row nor the caller's function object has to outlive this call.
        const int command = entry.command;
        QObject::connect(action, &QAction::triggered,
                         [onCommand, command]() { onCommand(command); });
        window.addAction(action);
    }
}

}  // namespace tallix
