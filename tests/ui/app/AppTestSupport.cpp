/*
 * Helpers that drive the running editor in tests: finding and pressing dialog buttons, building
 * steps for a ModalAnswerer, and starting the application with scripted file dialogs. Start-up
 * arms a 20 ms timer that presses Discard on a save question left unanswered, parses the command
 * line, starts the app, then waits for the window to settle. Steps end dialogs by queued calls, so
 * the step returns before the modal loop ends.
 */
#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "ui/app/EditorArguments.h"

namespace tallix::test {

QPushButton* ButtonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// A widget that is not a QDialog is left open.
void Accept(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    }
}

void Reject(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
}

// The step holds text by reference, so the caller's string must outlive it.
ModalAnswerer::Step ReadMessageBox(QString& text) {
    return [&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        Accept(modal);
    };
}

ModalAnswerer::Step AnswerSaveChanges(int button) {
    return [button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("簡易タリックス"));
        EXPECT_EQ(box->text(), QStringLiteral("問題が変更されています．保存しますか？"));
        ClickLater(qobject_cast<QPushButton*>(
            box->button(static_cast<QMessageBox::StandardButton>(button))));
    };
}

std::unique_ptr<RunningApp> StartApp(const QStringList& arguments) {
    std::vector<std::string> bytes;
    for (const QString& argument : arguments) {
        // encodeName gives the local file-name bytes, so both start paths parse the same kind of
        // input.
        bytes.push_back(QFile::encodeName(argument).toStdString());
    }
    return StartAppWithArguments(bytes);
}

std::unique_ptr<RunningApp> StartAppWithArguments(const std::vector<std::string>& arguments) {
    auto running = std::make_unique<RunningApp>();
    running->app = std::make_unique<TallixApplication>(&running->dialogs);
    auto seen = std::make_shared<QElapsedTimer>();
    // The clock starts when a visible Discard box is first polled and resets whenever none shows;
    // Discard is clicked once it has stayed over 300 ms.
    QObject::connect(&running->discardUnanswered, &QTimer::timeout, [seen]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->button(QMessageBox::Discard) == nullptr || !box->isVisible()) {
            seen->invalidate();
            return;
        }
        if (!seen->isValid()) {
            seen->start();
        } else if (seen->elapsed() > 300) {
            seen->invalidate();
            box->button(QMessageBox::Discard)->click();
        }
    });
    running->discardUnanswered.start(20);
    running->app->Start(ParseEditorArguments(arguments).puzzleFile);
    PaintAndSettle(*running);
    return running;
}

void PaintAndSettle(RunningApp& running) {
    running.view().viewport()->repaint();
    // The window and scroll sizes that the paint asks for are applied right after it.
    QElapsedTimer clock;
    clock.start();
    QSize last;
    int steady = 0;
    // Ends after five polls in a row with an unchanged frame size, or after two seconds.
    while (clock.elapsed() < 2000 && steady < 5) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
        const QSize now = running.mainWindow().frameGeometry().size();
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
}

}  // namespace tallix::test
