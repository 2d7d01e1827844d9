// The file dialogs of the load, save and export commands, and the message that reports a file
// that could not be written. Behind an interface so tests can answer them without a modal dialog.
#pragma once

#include <QString>

class QWidget;

namespace tallix {

struct FileDialogRequest {
    QString filter;         // one filter, e.g. "Data Files (*.sum)", or several joined by ";;"
    QString defaultSuffix;  // appended to a name typed without one, e.g. "sum"
    QString suggestedPath;  // the folder and name the dialog offers; empty: Qt's last folder
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The chosen path of an existing file, or an empty string when the dialog was cancelled.
    virtual QString ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request) = 0;
    // The chosen path to write, after the user agreed to replace an existing file, or an empty
    // string when the dialog was cancelled.
    virtual QString ChooseFileToSave(QWidget* owner, const FileDialogRequest& request) = 0;
    // A save dialog whose filter chooses what is written: the chosen path as above, and in
    // chosenFilter the filter picked. By default the first filter with ChooseFileToSave.
    virtual QString ChooseFileAndFilterToSave(QWidget* owner, const FileDialogRequest& request,
                                              QString& chosenFilter);
    // Tells the user that a file operation failed.
    virtual void ReportFileError(QWidget* owner, const QString& caption,
                                 const QString& message) = 0;
    // Tells the user something worth knowing about a file that was read. By default as an error.
    virtual void ReportNotice(QWidget* owner, const QString& caption, const QString& message);
};

// The real dialogs: Qt's file dialog and a warning message box. Qt opens each file dialog in the
// folder last visited, as long as the program runs.
class QtFileDialogs : public FileDialogs {
  public:
    QString ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request) override;
    QString ChooseFileToSave(QWidget* owner, const FileDialogRequest& request) override;
    QString ChooseFileAndFilterToSave(QWidget* owner, const FileDialogRequest& request,
                                      QString& chosenFilter) override;
    void ReportFileError(QWidget* owner, const QString& caption, const QString& message) override;
    void ReportNotice(QWidget* owner, const QString& caption, const QString& message) override;
};

}  // namespace tallix
