// The player's work is never lost without a word: what counts as modified, the question before
// every command that replaces or closes a modified puzzle, the save in place and save as.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "AppTestSupport.h"
#include "model/exchange/ExchangeImport.h"
#include "model/files/PuzzleFile.h"
#include "model/files/SumFile.h"
#include "ui/common/Command.h"
#include "ui/dialogs/SizeDialogs.h"
#include "ui/tools/GeneratorDialog.h"

namespace tallix::test {
namespace {

// A puzzle of our own in puzz.link's URL form, for import and paste.
const char* const kUrl = "https://puzz.link/p?kakuro/5/5/mJ0.n800Hn.0Am..0al5jCbf";

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal only to empty contents.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open fails the test through ASSERT_TRUE, which in a void helper returns from the helper
// only, so the caller goes on without the file.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A running program showing mine.sum (a clue, a black cell, answering mode), opened from a file.
struct Fixture {
    // Every file of one fixture lives in this folder, which is removed with the fixture, so each
    // case starts from fresh files.
    QTemporaryDir folder;
    // These paths are built from folder, so they must stay declared after it: member initialisers
    // run in declaration order.
    QString mine = folder.filePath("mine.sum");
    QString other = folder.filePath("other.sum");  // a 12 x 12 board
    QString imported = folder.filePath("url.txt");
    // Started last in the constructor, once every file it may open exists.
    std::unique_ptr<RunningApp> running;

    // Writes mine.sum, then resizes the same puzzle to 12 x 12 and writes other.sum, so the two
    // files differ in size; the failed-save test expects the board read from mine to be 10 wide.
    Fixture() {
        auto puzzle = std::make_unique<Puzzle>();
        puzzle->cell(1, 0).setDownClue(4);
        puzzle->cell(4, 4).setContent(kBlack);
        puzzle->mode = Mode::Answering;
        // EXPECT rather than ASSERT because a constructor cannot return early through ASSERT;
        // encodeName gives the local 8-bit path that the std::string API takes.
        EXPECT_TRUE(SavePuzzle(*puzzle, QFile::encodeName(mine).toStdString()).ok);
        puzzle->width = 12;
        puzzle->height = 12;
        EXPECT_TRUE(SavePuzzle(*puzzle, QFile::encodeName(other).toStdString()).ok);
        WriteAll(imported, QByteArray(kUrl) + "\n");
        running = StartApp({mine});
    }
    Puzzle& state() { return running->state(); }
    // The editor's own flag, which the Cancel, failed-save and nothing-to-lose checks read
    // directly.
    bool modified() { return running->app->editor().IsModified(); }
    // An entry of the player's: work the file does not hold.
    void MakeEntry() {
        // Digit 3 at (1, 1): the Save, Cancel and failed-save checks all look for exactly this
        // entry afterwards.
        state().cell(1, 1).setDigit(3);
        ASSERT_TRUE(modified());
    }
};

// The save-changes question is told apart from other modals by being a message box with a Discard
// button; the size confirmation and the generator dialog give false.
bool IsQuestion(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box != nullptr && box->button(QMessageBox::Discard) != nullptr;
}

// A command that replaces or closes the puzzle: what it needs before the question (the size
// confirmation), what it shows after it when it goes on (the generator's dialog, which the step
// cancels), and whether it went on.
struct ReplacingAction {
    const char* name;
    // Performs the command on a fixture that is already showing the modified puzzle.
    std::function<void(Fixture&)> run;
    // Steps answered ahead of the question, in order.
    std::vector<ModalAnswerer::Step> before;
    // Steps answered only when the answer lets the command go on; a Cancel stops it before these
    // modals appear.
    std::vector<ModalAnswerer::Step> after;
    // Judged from the state after the command, so each case needs a sign that differs from the
    // untouched fixture.
    std::function<bool(Fixture&)> wentOn;
};

// Generate and pattern fill leave no mark on the board once their dialog is rejected, so their
// step sets *generatorShown; callers reset it before each case because the lambdas keep only the
// pointer.
std::vector<ReplacingAction> ReplacingActions(bool* generatorShown) {
    const auto route = [](Command command) {
        return [command](Fixture& f) { f.running->mainWindow().RouteCommand(command); };
    };
    // Queues the fixture's path, taken through a member pointer, as the next file-dialog answer,
    // so Open and Import read that file with no real dialog.
    const auto routeWithPath = [](Command command, QString Fixture::*path) {
        return [command, path](Fixture& f) {
            f.running->dialogs.paths = {f.*path};
            f.running->mainWindow().RouteCommand(command);
        };
    };
    // Width 12 comes from other.sum or from the size command; mine.sum is narrower, so the
    // unchanged board gives false.
    const auto showsOther = [](Fixture& f) { return f.state().width == 12; };
    const auto showsUrl = [](Fixture& f) { return f.state().width == 6; };
    // New leaves the session without a file path, which the Cancel case checks is still mine.
    const auto untitled = [](Fixture& f) { return f.running->session().puzzlePath.isEmpty(); };
    // Exit and the close box count as gone on once the main window is hidden.
    const auto closed = [](Fixture& f) { return !f.running->mainWindow().isVisible(); };
    // Asserts that the modal is the size confirmation and accepts it, so the size command reaches
    // the question.
    const ModalAnswerer::Step confirmSize = [](QWidget* modal) {
        ASSERT_NE(qobject_cast<SizeConfirmDialog*>(modal), nullptr);
        Accept(modal);
    };
    // Rejecting keeps the board as it was; only the flag records that the command got past the
    // question.
    const ModalAnswerer::Step cancelGenerator = [generatorShown](QWidget* modal) {
        ASSERT_NE(qobject_cast<GeneratorDialog*>(modal), nullptr);
        *generatorShown = true;
        Reject(modal);
    };
    return {
        {"open", routeWithPath(Command::OpenPuzzle, &Fixture::other), {}, {}, showsOther},
        {"import", routeWithPath(Command::ImportPuzzle, &Fixture::imported), {}, {}, showsUrl},
        {"paste",
         [](Fixture& f) {
             // Paste reads the URL from the system clipboard, so it is set just before the
             // command.
             QGuiApplication::clipboard()->setText(QString::fromLatin1(kUrl));
             f.running->mainWindow().RouteCommand(Command::Paste);
         },
         {},
         {},
         showsUrl},
        {"generate",
         route(Command::GeneratePuzzle),
         {},
         {cancelGenerator},
         [generatorShown](Fixture&) { return *generatorShown; }},
        {"pattern fill",
         route(Command::FillPattern),
         {},
         {cancelGenerator},
         [generatorShown](Fixture&) { return *generatorShown; }},
        {"size 12 x 12", route(Command::SizeTwelveByTwelve), {confirmSize}, {}, showsOther},
        {"new (Ctrl+N)", route(Command::NewPuzzle), {}, {}, untitled},
        {"exit", route(Command::Exit), {}, {}, closed},
        {"close box", [](Fixture& f) { f.running->mainWindow().close(); }, {}, {}, closed},
    };
}

TEST(UnsavedWork, EveryReplacingCommandAsksOnceAndFollowsTheAnswer) {
    // Each answer runs every command on a freshly modified fixture, giving three times as many
    // cases as commands.
    for (const int answer : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
        bool generatorShown = false;
        // generatorShown lives outside the inner loop because the returned actions hold its
        // address.
        for (const ReplacingAction& action : ReplacingActions(&generatorShown)) {
            SCOPED_TRACE(std::string(action.name) + " answered " + std::to_string(answer));
            generatorShown = false;
            Fixture f;
            f.MakeEntry();
            // The bytes on disk before the command, compared afterwards for Discard and Cancel.
            const QByteArray onDisk = ReadAll(f.mine);
            // The order answered is: before-steps, then the question, then after-steps unless the
            // answer is Cancel.
            std::vector<ModalAnswerer::Step> steps = action.before;
            steps.push_back(AnswerSaveChanges(answer));
            if (answer != QMessageBox::Cancel) {
                steps.insert(steps.end(), action.after.begin(), action.after.end());
            }
            {
                ModalAnswerer answerer(steps);
                action.run(f);
                // Lets queued events run before the checks.
                QCoreApplication::processEvents();
                // Every planned modal was met and answered.
                EXPECT_TRUE(answerer.allDone());
            }
            // Save writes in place, without a dialog; the others leave the file alone.
            EXPECT_TRUE(f.running->dialogs.requests.size() <= 1u);  // open's and import's own
            // Save writes in place: reloading mine.sum must find the entry.
            if (answer == QMessageBox::Save) {
                auto saved = std::make_unique<Puzzle>();
                ASSERT_TRUE(LoadPuzzle(*saved, QFile::encodeName(f.mine).toStdString()).ok);
                EXPECT_EQ(saved->cell(1, 1).digit(), 3);
            } else {
                EXPECT_EQ(ReadAll(f.mine), onDisk);
            }
            // Save and Discard go on; Cancel must not.
            EXPECT_EQ(action.wentOn(f), answer != QMessageBox::Cancel);
            // After Cancel the entry, the modified flag and the file path stay as they were.
            if (answer == QMessageBox::Cancel) {
                EXPECT_EQ(f.state().cell(1, 1).digit(), 3);
                EXPECT_TRUE(f.modified());
                EXPECT_EQ(f.running->session().puzzlePath, f.mine);
            }
        }
    }
}

// The same commands on an unmodified fixture must go on without the question.
TEST(UnsavedWork, NothingIsAskedWhenThereIsNothingToLose) {
    bool generatorShown = false;
    for (const ReplacingAction& action : ReplacingActions(&generatorShown)) {
        SCOPED_TRACE(action.name);
        generatorShown = false;
        Fixture f;
        // What is not work: the digit chosen on the digit bar, the message line's verdict.
        f.state().selectedNumber = 7;
        // Neither change may set the modified flag, as the next line asserts.
        f.state().status = Status::Refused;
        ASSERT_FALSE(f.modified());
        std::vector<ModalAnswerer::Step> steps = action.before;
        steps.insert(steps.end(), action.after.begin(), action.after.end());
        bool asked = false;
        // Each step is wrapped to note whether any modal it meets is the question; the lambda
        // copies the old step before the assignment replaces it, so the wrapper never calls
        // itself.
        for (ModalAnswerer::Step& step : steps) {
            step = [&asked, step](QWidget* modal) {
                asked = asked || IsQuestion(modal);
                step(modal);
            };
        }
        {
            ModalAnswerer answerer(steps);
            action.run(f);
            QCoreApplication::processEvents();
            EXPECT_TRUE(answerer.allDone());
        }
        EXPECT_FALSE(asked);
        EXPECT_TRUE(action.wentOn(f));
    }
}

TEST(UnsavedWork, AnUntitledPuzzleSavesThroughTheDialogAndACancelledDialogDiscardsNothing) {
    Fixture f;
    // From here on the session has no path, so a Save answer must open the save dialog.
    f.running->mainWindow().RouteCommand(Command::NewPuzzle);  // untitled from now on
    f.MakeEntry();
    {
        ModalAnswerer answerer({AnswerSaveChanges(QMessageBox::Save)});
        f.running->dialogs.paths = {""};  // the save dialog is cancelled
        // With the save dialog cancelled, the close stops: the window stays visible and the work
        // stays modified.
        f.running->mainWindow().close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(answerer.allDone());
    }
    EXPECT_TRUE(f.running->mainWindow().isVisible());
    EXPECT_TRUE(f.modified());

    const QString chosen = f.folder.filePath("chosen.sum");
    {
        ModalAnswerer answerer({AnswerSaveChanges(QMessageBox::Save)});
        // The second attempt names a file, so the save goes through and the close completes.
        f.running->dialogs.paths = {chosen};
        f.running->mainWindow().close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(answerer.allDone());
    }
    EXPECT_FALSE(f.running->mainWindow().isVisible());
    // The chosen file holds exactly the bytes that the current board serialises to.
    EXPECT_EQ(ReadAll(chosen), QByteArray::fromStdString(SumFileBytes(f.state())));
}

TEST(UnsavedWork, AFailedSaveDiscardsNothing) {
    Fixture f;
    f.MakeEntry();
    // Removing the file first lets mkdir put a folder at the same path.
    QFile::remove(f.mine);
    ASSERT_TRUE(QDir().mkdir(f.mine));  // a folder where the file was: the write fails
    ModalAnswerer answerer({AnswerSaveChanges(QMessageBox::Save)});
    // other.sum is queued for the open that would follow; the failed save must stop the command
    // before it.
    f.running->dialogs.paths = {f.other};
    f.running->mainWindow().RouteCommand(Command::OpenPuzzle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.allDone());
    // One error is reported, and the board keeps mine's width of 10 rather than other's 12.
    EXPECT_EQ(f.running->dialogs.errors.size(), 1u);
    EXPECT_EQ(f.state().width, 10);
    EXPECT_EQ(f.state().cell(1, 1).digit(), 3);
    EXPECT_TRUE(f.modified());
}

TEST(UnsavedWork, ModifiedFollowsTheBoardAndTheCaptionShowsIt) {
    Fixture f;
    EXPECT_FALSE(f.running->mainWindow().isWindowModified());
    // The [*] placeholder in the title is where Qt shows the modified marker when isWindowModified
    // is set.
    EXPECT_TRUE(f.running->mainWindow().windowTitle().startsWith(QStringLiteral("mine.sum[*]")));
    // A mark step, and Ctrl+Z taking it back: back where the file was.
    ExchangeImport answerable = ImportExchangeText(kUrl, f.state());
    ASSERT_TRUE(answerable.ok);
    // The imported puzzle is saved over mine.sum in AnswerStart mode, and the program restarted on
    // it; assigning running drops the first program.
    answerable.state->mode = Mode::AnswerStart;
    ASSERT_TRUE(SavePuzzle(*answerable.state, QFile::encodeName(f.mine).toStdString()).ok);
    f.running = StartApp({f.mine});
    MainWindow& window = f.running->mainWindow();
    window.RouteCommand(Command::FillPencilMarks);
    PaintAndSettle(*f.running);
    EXPECT_TRUE(f.modified());
    EXPECT_TRUE(window.isWindowModified());
    window.RouteCommand(Command::Undo);
    PaintAndSettle(*f.running);
    // Undo brings the board back to the file, which clears the flag although an edit was made and
    // undone.
    EXPECT_FALSE(f.modified());
    EXPECT_FALSE(window.isWindowModified());
    // A size command leaves a board that differs from its file.
    {
        // Accepts the size confirmation; the answerer's scope ends before painting.
        ModalAnswerer answerer({[](QWidget* modal) { Accept(modal); }});
        window.RouteCommand(Command::SizeTwelveByTwelve);
    }
    PaintAndSettle(*f.running);
    EXPECT_TRUE(window.isWindowModified());
}

TEST(UnsavedWork, SaveWritesInPlaceAsSaveAsWouldWithoutADialog) {
    Fixture f;
    f.MakeEntry();
    f.running->mainWindow().RouteCommand(Command::SavePuzzle);
    // A titled puzzle saves with no dialog request and no error, and the modified flag clears.
    EXPECT_TRUE(f.running->dialogs.requests.empty());
    EXPECT_TRUE(f.running->dialogs.errors.empty());
    EXPECT_FALSE(f.modified());
    PaintAndSettle(*f.running);
    EXPECT_FALSE(f.running->mainWindow().isWindowModified());
    EXPECT_EQ(f.running->view().marks().message, QStringLiteral("mine.sum に保存しました"));

    // Ctrl+Shift+S always asks, offering the puzzle's own file.
    const QString copy = f.folder.filePath("copy.sum");
    f.running->dialogs.paths = {copy};
    QTest::keyClick(&f.running->mainWindow(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(f.running->dialogs.requests.size(), 1u);
    // Save as suggests the puzzle's current file.
    EXPECT_EQ(f.running->dialogs.requests[0].suggestedPath, f.mine);
    EXPECT_EQ(ReadAll(copy), ReadAll(f.mine));
    // After save as the session follows the copy, which the next Ctrl+S writes to.
    EXPECT_EQ(f.running->session().puzzlePath, copy);
    // Ctrl+S now writes there, still without a dialog.
    f.state().cell(2, 1).setDigit(1);
    QTest::keyClick(&f.running->mainWindow(), Qt::Key_S, Qt::ControlModifier);
    // Still one request: Ctrl+S opened no new dialog.
    EXPECT_EQ(f.running->dialogs.requests.size(), 1u);
    EXPECT_EQ(ReadAll(copy), QByteArray::fromStdString(SumFileBytes(f.state())));
}

TEST(UnsavedWork, AnUntitledSaveOffersTheFirstFreeNameInTheLastFolder) {
    Fixture f;
    f.running->mainWindow().RouteCommand(Command::NewPuzzle);
    // 問題1.sum is taken, so the suggestion must move on to the next number in the folder mine.sum
    // came from.
    WriteAll(f.folder.filePath("問題1.sum"), "taken");
    // The empty path cancels the dialog; only the suggested path is checked.
    f.running->dialogs.paths = {""};
    f.running->mainWindow().RouteCommand(Command::SavePuzzle);
    ASSERT_EQ(f.running->dialogs.requests.size(), 1u);
    EXPECT_EQ(f.running->dialogs.requests[0].suggestedPath, f.folder.filePath("問題2.sum"));
}

}  // namespace
}  // namespace tallix::test
