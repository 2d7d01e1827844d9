// What the editor's tests share: a started application with scripted file dialogs, and an
// answerer for modal dialogs that runs steps as each dialog comes up.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/app/MainWindow.h"
#include "ui/app/TallixApplication.h"
#include "ui/board/BoardView.h"
#include "ui/files/FileDialogs.h"

namespace tallix::test {

// File dialogs that answer from a script: each Choose* call takes the next path ("" = cancel).
class ScriptedFileDialogs : public FileDialogs {
  public:
    std::vector<QString> paths;
    std::vector<FileDialogRequest> requests;
    std::vector<QString> errors;
    std::vector<QString> notices;
    std::vector<QString> filters;  // chosen by the filter dialogs in turn; none = the first

    QString ChooseFileToOpen(QWidget*, const FileDialogRequest& request) override {
        return Next(request);
    }
    QString ChooseFileToSave(QWidget*, const FileDialogRequest& request) override {
        return Next(request);
    }
    QString ChooseFileAndFilterToSave(QWidget*, const FileDialogRequest& request,
                                      QString& chosenFilter) override {
        chosenFilter = request.filter.section(QStringLiteral(";;"), 0, 0);
        if (!filters.empty()) {
            chosenFilter = filters.front();
            filters.erase(filters.begin());
        }
        return Next(request);
    }
    void ReportFileError(QWidget*, const QString&, const QString& message) override {
        errors.push_back(message);
    }
    void ReportNotice(QWidget*, const QString&, const QString& message) override {
        notices.push_back(message);
    }

  private:
    QString Next(const FileDialogRequest& request) {
        requests.push_back(request);
        if (paths.empty()) {
            return QString();
        }
        QString path = paths.front();
        paths.erase(paths.begin());
        return path;
    }
};

// Runs one step per modal dialog as it becomes the active modal widget. A step gets the dialog
// and ends it or opens a nested one, by queued calls, so that the step itself returns at once.
// Use one answerer per command: the steps must alternate between different dialogs.
class ModalAnswerer {
  public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalAnswerer(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this]() { Poll(); });
        timer_.start(5);
    }
    bool allDone() const { return next_ == steps_.size(); }

  private:
    // The next step waits for a modal dialog other than the one the last step acted on: that
    // one is still busy with its queued click, or has come back after a nested message box.
    // A closed dialog whose modal loop has not returned yet (it still exists, hidden) also
    // makes it wait, so the dialog below it has finished handling the answer first.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == lastModal_ || next_ >= steps_.size() ||
            !modal->isVisible()) {
            return;
        }
        if (lastModal_ != nullptr && !lastModal_->isVisible()) {
            return;
        }
        lastModal_ = modal;
        steps_[next_++](modal);
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> lastModal_;
    QTimer timer_;
};

// Queued, so that a click that opens a nested dialog does not block the answerer.
inline void ClickLater(QPushButton* button) {
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

// The dialog's push button with that text, or nullptr.
QPushButton* ButtonWithText(QWidget* dialog, const QString& text);

// Accepts the dialog (OK) or rejects it (Cancel).
void Accept(QWidget* modal);
void Reject(QWidget* modal);

// A step that answers the question before work is discarded with one of its buttons
// (QMessageBox::Save, Discard or Cancel); it fails the test on any other dialog.
ModalAnswerer::Step AnswerSaveChanges(int button);
// Takes the message box's text into text and closes the box with OK.
ModalAnswerer::Step ReadMessageBox(QString& text);

struct RunningApp {
    ScriptedFileDialogs dialogs;
    std::unique_ptr<TallixApplication> app;
    // Tests that build their board by writing the state meet the question before a replacement;
    // a question no answerer took within a moment is answered "discard", as their boards are
    // fixtures, not work.
    QTimer discardUnanswered;

    BoardView& view() { return *app->view(); }
    MainWindow& mainWindow() { return *app->mainWindow(); }
    Puzzle& state() { return app->state(); }
    ViewState& viewState() { return app->viewState(); }
    Session& session() { return app->session(); }
};

// Starts the application with the given command line and lets the first paint happen.
std::unique_ptr<RunningApp> StartApp(const QStringList& arguments = {});
// The same with the command line's bytes as the system gives them (any encoding).
std::unique_ptr<RunningApp> StartAppWithArguments(const std::vector<std::string>& arguments);

// Paints the view now and lets the window settle to the size that the paint asked for.
void PaintAndSettle(RunningApp& running);

}  // namespace tallix::test
