/*
 * Backs the file dialogs with Qt: both file choices share one modal QFileDialog setup that differs
 * only in accept mode and file mode, and the error report is a modal warning box with one OK
 * button. An empty QString stands for a cancelled dialog.
 */
#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace tallix {
namespace {

QString RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    // Opening accepts only an existing file; saving accepts any name, including one not yet on
    // disk.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Asking before replacing a file is the dialog's default; keep it explicit.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog with no selection also yields an empty string, so first() is never called
    // on an empty list.
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

QString QtFileDialogs::ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptOpen);
}

QString QtFileDialogs::ChooseFileToSave(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptSave);
}

void QtFileDialogs::ReportFileError(QWidget* owner, const QString& caption,
                                    const QString& message) {
    QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace tallix
