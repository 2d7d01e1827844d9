// The file dialogs of the load, save and export commands, and the message that reports a file
// that could not be written. Behind an interface so tests can answer them without a modal dialog.
#pragma once

#include <QString>

class QWidget;

namespace tallix {

struct FileDialogRequest {
    QString filter;         // one filter, e.g. "Data Files (*.sum)"
    QString defaultSuffix;  // appended to a name typed without one, e.g. "sum"
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The chosen path of an existing file, or an empty string when the dialog was cancelled.
    virtual QString ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request) = 0;
    // The chosen path to write, after the user agreed to replace an existing file, or an empty
    // string when the dialog was cancelled.
    virtual QString ChooseFileToSave(QWidget* owner, const FileDialogRequest& request) = 0;
    // Tells the user that a file operation failed.
    virtual void ReportFileError(QWidget* owner, const QString& caption,
                                 const QString& message) = 0;
};

// The real dialogs: Qt's file dialog and a warning message box. Qt opens each file dialog in the
// folder last visited, as long as the program runs.
class QtFileDialogs : public FileDialogs {
  public:
    QString ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request) override;
    QString ChooseFileToSave(QWidget* owner, const FileDialogRequest& request) override;
    void ReportFileError(QWidget* owner, const QString& caption, const QString& message) override;
};

}  // namespace tallix
