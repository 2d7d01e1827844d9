/*
 * Turns the main window's key table into QAction shortcuts on a window. Each row becomes one
 * action, and when triggered it calls onCommand with that row's command. BuildAccelerators works
 * on any table and count, not only kMainAccelerators.
 */
#include "ui/app/AcceleratorTable.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace tallix {

// Several commands have two keys. Ctrl+Z and Alt+Backspace both Undo, Ctrl+Y and Ctrl+Shift+Z both
// Redo, and Shift+Delete, Ctrl+Insert and Shift+Insert double Cut, Copy and Paste.
const AcceleratorEntry kMainAccelerators[] = {
    {Qt::ControlModifier, Qt::Key_N, Command::NewPuzzle},
    {Qt::ControlModifier, Qt::Key_O, Command::OpenPuzzle},
    {Qt::ControlModifier, Qt::Key_S, Command::SavePuzzle},
    {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S, Command::SavePuzzleAs},
    {Qt::ControlModifier, Qt::Key_P, Command::Print},
    {Qt::ControlModifier, Qt::Key_Z, Command::Undo},
    {Qt::ControlModifier, Qt::Key_X, Command::Cut},
    {Qt::ControlModifier, Qt::Key_C, Command::Copy},
    {Qt::ControlModifier, Qt::Key_V, Command::Paste},
    {Qt::AltModifier, Qt::Key_Backspace, Command::Undo},
    {Qt::ShiftModifier, Qt::Key_Delete, Command::Cut},
    {Qt::ControlModifier, Qt::Key_Insert, Command::Copy},
    {Qt::ShiftModifier, Qt::Key_Insert, Command::Paste},
    {Qt::NoModifier, Qt::Key_F6, Command::NextPane},
    {Qt::ShiftModifier, Qt::Key_F6, Command::PreviousPane},
    {Qt::ControlModifier, Qt::Key_U, Command::CheckUniqueness},
    {Qt::ControlModifier, Qt::Key_G, Command::GeneratePuzzle},
    {Qt::ControlModifier, Qt::Key_Y, Command::Redo},
    {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, Command::Redo},
    {Qt::ControlModifier, Qt::Key_H, Command::ShowHint},
    {Qt::ControlModifier, Qt::Key_M, Command::FillPencilMarks},
    {Qt::ControlModifier, Qt::Key_K, Command::ShowCombinations},
};

// The count is computed here, where the array's full size is visible, so adding rows keeps it
// correct.
const std::size_t kMainAcceleratorsSize = sizeof(kMainAccelerators) / sizeof(kMainAccelerators[0]);

void BuildAccelerators(QWidget& window, const AcceleratorEntry* entries, std::size_t count,
                       const std::function<void(Command)>& onCommand) {
    for (std::size_t i = 0; i < count; ++i) {
        const AcceleratorEntry& entry = entries[i];
        // The action is parented to the window, so it is deleted along with the window.
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(QKeyCombination(Qt::KeyboardModifiers(entry.modifiers),
                                                         static_cast<Qt::Key>(entry.key))));
        // WindowShortcut fires while focus is anywhere inside the window's top-level window.
        action->setShortcutContext(Qt::WindowShortcut);
        // Stores the command on the action so it can be read back from the action later.
        action->setData(QVariant::fromValue(entry.command));
        // The command and onCommand are captured by value, so the caller's function object need
        // not outlive this call.
        const Command command = entry.command;
        QObject::connect(action, &QAction::triggered,
                         [onCommand, command]() { onCommand(command); });
        window.addAction(action);
    }
}

}  // namespace tallix
