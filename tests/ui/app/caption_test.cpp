// The caption names the puzzle's file after every way a puzzle comes in or goes out.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>

#include "AppTestSupport.h"
#include "ui/common/Command.h"
#include "ui/tools/GeneratorDialog.h"

namespace tallix::test {
namespace {

// The same text is written to the import file and put on the clipboard, so the import case and the
// paste case bring in the same puzzle by two routes.
const char* const kCaptionUrl = "https://puzz.link/p?kakuro/5/5/mJ0.n800Hn.0Am..0al5jCbf";

// Builds the whole window title expected for a file name. The tests compare titles whole, so a
// change to the title's suffix must be made here as well.
QString Caption(const QString& name) {
    return name + QStringLiteral("[*] - 解答ツール");
}

void RouteCommand(RunningApp& running, Command command) {
    running.mainWindow().RouteCommand(command);
}

TEST(Caption, NamesTheFileAfterOpenAndSaveAsAndIsUntitledForAnyOtherNewPuzzle) {
    QTemporaryDir folder;
    const QString first = folder.filePath("first.sum");
    const QString second = folder.filePath("second.sum");
    {
        // The writer's two Save As commands take the dialog paths in order: the first goes to
        // first.sum and the second to second.sum. Both files then exist before any case opens
        // them, and the braces close this app before the cases start.
        auto writer = StartApp();
        writer->dialogs.paths = {first, second};
        RouteCommand(*writer, Command::SavePuzzleAs);
        RouteCommand(*writer, Command::SavePuzzleAs);
    }
    const QString urlFile = folder.filePath("puzzle.url");
    {
        QFile file(urlFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kCaptionUrl);
    }
    // The title expected once the puzzle has no file name: import, paste, the generator and a new
    // puzzle all end here.
    const QString untitled = Caption(QStringLiteral("タリックス"));
    const struct {
        const char* name;
        std::function<void(RunningApp&)> step;
        QString caption;
    } cases[] = {
        {"command line", [](RunningApp&) {}, Caption(QStringLiteral("first.sum"))},
        {"open",
         [&](RunningApp& running) {
             running.dialogs.paths = {second};
             RouteCommand(running, Command::OpenPuzzle);
         },
         Caption(QStringLiteral("second.sum"))},
        {"open of a missing file keeps the board and its name",
         [&](RunningApp& running) {
             running.dialogs.paths = {folder.filePath("missing.sum")};
             RouteCommand(running, Command::OpenPuzzle);
         },
         Caption(QStringLiteral("first.sum"))},
        {"save as",
         [&](RunningApp& running) {
             running.dialogs.paths = {folder.filePath("saved.sum")};
             RouteCommand(running, Command::SavePuzzleAs);
         },
         Caption(QStringLiteral("saved.sum"))},
        {"import",
         [&](RunningApp& running) {
             running.dialogs.paths = {urlFile};
             RouteCommand(running, Command::ImportPuzzle);
         },
         untitled},
        {"paste",
         [](RunningApp& running) {
             QGuiApplication::clipboard()->setText(QString::fromLatin1(kCaptionUrl));
             RouteCommand(running, Command::Paste);
         },
         untitled},
        {"generator",
         [](RunningApp& running) {
             // The answerer handles the generator dialog while it is modal: it sets a 6 by 6 size
             // and a fixed seed, so the run does not depend on chance.
             ModalAnswerer answerer({[](QWidget* modal) {
                 auto* dialog = qobject_cast<GeneratorDialog*>(modal);
                 ASSERT_NE(dialog, nullptr);
                 dialog->widthField()->setValue(6);
                 dialog->heightField()->setValue(6);
                 dialog->seed = 3;
                 // A queued accept is posted to the event queue and runs from the dialog's own
                 // loop after this answer returns, so the dialog finishes opening before it is
                 // closed.
                 QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
             }});
             RouteCommand(running, Command::GeneratePuzzle);
             EXPECT_TRUE(answerer.allDone());
         },
         untitled},
        {"new puzzle", [](RunningApp& running) { RouteCommand(running, Command::NewPuzzle); }, untitled},
    };
    // Each case starts a fresh app with first.sum on the command line, so no step sees what an
    // earlier case did; the ASSERT proves that starting title before the step runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = StartApp({first});
        ASSERT_EQ(running->mainWindow().windowTitle(), Caption(QStringLiteral("first.sum")));
        c.step(*running);
        // The title is read only after painting and settling, so a change that lands on the next
        // paint is counted too.
        PaintAndSettle(*running);
        EXPECT_EQ(running->mainWindow().windowTitle(), c.caption);
        // Ties the title to the session's path both ways: the path is empty exactly when the title
        // is the untitled one, so a missing open keeps both.
        EXPECT_EQ(running->session().puzzlePath.isEmpty(), c.caption == untitled);
    }
}

}  // namespace
}  // namespace tallix::test
