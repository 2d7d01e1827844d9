/*
 * Shows a modal warning box with save, discard and cancel buttons, and maps the button that closed
 * it to a SaveChangesAnswer.
 */
#include "ui/app/SaveChangesQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/common/StringTable.h"

namespace tallix {

SaveChangesAnswer AskToSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, UiString(UiText::AppTitle),
                    UiString(UiText::SaveChangesQuestion),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Set here rather than left to Qt's translation, which a system may lack.
    box.button(QMessageBox::Save)->setText(UiString(UiText::SaveChangesSave));
    box.button(QMessageBox::Discard)->setText(UiString(UiText::SaveChangesDiscard));
    box.button(QMessageBox::Cancel)->setText(UiString(UiText::Cancel));
    // Enter picks save; Escape, or any other way of closing the box, falls to the default case and
    // answers cancel.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChangesAnswer::kSave;
        case QMessageBox::Discard:
            return SaveChangesAnswer::kDiscard;
        default:
            return SaveChangesAnswer::kCancel;
    }
}

}  // namespace tallix
