/*
 * Implements the dialogs behind FileDialogs. QtFileDialogs runs each file request through
 * RunFileDialog and shows messages in modal QMessageBoxes. The base class gives the defaults a
 * subclass inherits: the first filter for a filter save, and notices shown as errors.
 */
#include "ui/files/FileDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace tallix {
namespace {

// The suffix of a filter's first pattern: "txt" for "Text (*.txt *.text)".
QString FirstSuffix(const QString& filter) {
    // Static, so it is compiled once and shared by every call. The first "*." followed by letters
    // or digits wins; "All (*)" has no match and gives an empty suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                      QFileDialog::AcceptMode mode, QString* chosenFilter = nullptr) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    // Open accepts only an existing file; save accepts any name, new or existing.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // An empty path leaves the dialog in its own start folder.
    if (!request.suggestedPath.isEmpty()) {
        dialog.selectFile(request.suggestedPath);
    }
    // The lambda holds the local dialog by reference; that is sound because the connection's
    // context is the dialog itself, so it ends with it.
    if (chosenFilter != nullptr) {
        // A name typed without a suffix takes the one of the kind being written.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(FirstSuffix(filter)); });
    }
    // Asking before replacing a file is the dialog's default; keep it explicit.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // On cancel, chosenFilter is left as the caller passed it.
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    if (chosenFilter != nullptr) {
        *chosenFilter = dialog.selectedNameFilter();
    }
    const QStringList chosen = dialog.selectedFiles();
    // Both file modes allow a single file, so the first entry is the choice.
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

QString FileDialogs::ChooseFileAndFilterToSave(QWidget* owner, const FileDialogRequest& request,
                                               QString& chosenFilter) {
    // The text before the first ";;", or the whole filter when there is only one; e.g. "PNG
    // (*.png);;SVG (*.svg)" gives "PNG (*.png)".
    chosenFilter = request.filter.section(QStringLiteral(";;"), 0, 0);
    return ChooseFileToSave(owner, request);
}

void FileDialogs::ReportNotice(QWidget* owner, const QString& caption, const QString& message) {
    // Falls back to the error report, so a subclass that overrides only ReportFileError still sees
    // notices.
    ReportFileError(owner, caption, message);
}

QString QtFileDialogs::ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptOpen);
}

QString QtFileDialogs::ChooseFileToSave(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptSave);
}

QString QtFileDialogs::ChooseFileAndFilterToSave(QWidget* owner, const FileDialogRequest& request,
                                                 QString& chosenFilter) {
    return RunFileDialog(owner, request, QFileDialog::AcceptSave, &chosenFilter);
}

void QtFileDialogs::ReportNotice(QWidget* owner, const QString& caption, const QString& message) {
    // An information icon, unlike the warning of ReportFileError; exec blocks until OK.
    QMessageBox box(QMessageBox::Information, caption, message, QMessageBox::Ok, owner);
    box.exec();
}

void QtFileDialogs::ReportFileError(QWidget* owner, const QString& caption,
                                    const QString& message) {
    QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace tallix
