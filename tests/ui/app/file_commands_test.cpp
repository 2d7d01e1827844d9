// Load, save, Ctrl+S, text export, a file named on the command line, and the new document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QToolTip>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "model/files/PuzzleFile.h"
#include "ui/app/EditorArguments.h"
#include "ui/common/Command.h"
#include "ui/common/StringTable.h"

namespace tallix::test {
namespace {

// A small puzzle in answer mode: one black cell with a clue and a digit entered.
void MakePuzzle(Puzzle& state) {
    // Three separate cells get a clue, a black square and an entered digit, so the load tests
    // below can check each kind of content on its own; the mode is set last, and the round trip
    // must keep it as well.
    state.cell(1, 0).setDownClue(4);
    state.cell(4, 4).setContent(kBlack);
    state.cell(1, 1).setDigit(3);
    state.mode = Mode::Answering;
}

// Returns an empty array when the file can't be opened, so a file that was never written compares
// unequal to a written one instead of stopping the test here.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileCommands, SaveThenLoadGivesThePuzzleBack) {
    // The temporary folder and everything written into it is removed when the test ends, so each
    // test starts with an empty folder.
    QTemporaryDir folder;
    const QString path = folder.filePath("puzzle.sum");
    auto running = StartApp();
    MakePuzzle(running->state());
    // The fake dialogs answer from this queue, one path per request in order; the Ctrl+S test
    // below relies on that order to tell its two saves apart.
    running->dialogs.paths = {path};
    running->mainWindow().RouteCommand(Command::SavePuzzleAs);
    // Exactly one recorded request proves that SavePuzzleAs asked for a name once, and the request
    // carries the filter and suffix the real dialog would get.
    ASSERT_EQ(running->dialogs.requests.size(), 1u);
    EXPECT_EQ(running->dialogs.requests[0].filter, QStringLiteral("Data Files (*.sum)"));
    EXPECT_EQ(running->dialogs.requests[0].defaultSuffix, QStringLiteral("sum"));
    EXPECT_TRUE(running->dialogs.errors.empty());

    // A second editor, so the loaded values can only come from the file and not from the state
    // that was saved.
    auto other = StartApp();
    other->dialogs.paths = {path};
    other->mainWindow().RouteCommand(Command::OpenPuzzle);
    EXPECT_TRUE(other->view().ResizesWindowAtNextPaint());  // the loaded board may be larger
    PaintAndSettle(*other);
    // The paint that follows a load clears the pending window resize, so only one resize is done
    // per load.
    EXPECT_FALSE(other->view().ResizesWindowAtNextPaint());
    EXPECT_EQ(other->state().mode, Mode::Answering);
    EXPECT_EQ(other->state().cell(1, 0).downClue(), 4);
    EXPECT_TRUE(other->state().cell(4, 4).isBlack());
    EXPECT_EQ(other->state().cell(1, 1).digit(), 3);
    // A good load leaves the status at None; the unreadable-file tests below expect Unreadable
    // instead.
    EXPECT_EQ(other->state().status, Status::None);
}

TEST(FileCommands, CtrlSSavesThePuzzleLikeTheSaveItem) {
    QTemporaryDir folder;
    auto running = StartApp();
    MakePuzzle(running->state());
    // The first path answers SavePuzzleAs; the second answers the name prompt that SavePuzzle
    // raises once NewPuzzle has left the document untitled.
    running->dialogs.paths = {folder.filePath("by-item.sum"), folder.filePath("by-key.sum")};
    running->mainWindow().RouteCommand(Command::SavePuzzleAs);
    running->mainWindow().RouteCommand(Command::NewPuzzle);  // untitled: Ctrl+S asks the name
    running->mainWindow().RouteCommand(Command::SavePuzzle);
    const QByteArray byItem = ReadAll(folder.filePath("by-item.sum"));
    // The size bound only rules out an empty or cut-off file; the byte-for-byte comparison below
    // is the real check that both routes write the same thing.
    EXPECT_GT(byItem.size(), 900);
    EXPECT_EQ(ReadAll(folder.filePath("by-key.sum")), byItem);
}

TEST(FileCommands, CancelDoesNothing) {
    QTemporaryDir folder;
    auto running = StartApp();
    MakePuzzle(running->state());
    // An empty path stands for a cancelled dialog, one for each of the three commands in the loop.
    running->dialogs.paths = {"", "", ""};
    for (Command command : {Command::OpenPuzzle, Command::SavePuzzleAs, Command::SaveText}) {
        running->mainWindow().RouteCommand(command);
    }
    // All three dialogs were shown, yet the mode and status are unchanged and the empty folder
    // shows that no file was written.
    EXPECT_EQ(running->dialogs.requests.size(), 3u);
    EXPECT_EQ(running->state().mode, Mode::Answering);
    EXPECT_EQ(running->state().status, Status::None);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(FileCommands, AFailedSaveOrExportTellsTheFileAndTheReason) {
    QTemporaryDir folder;
    auto running = StartApp();
    // This folder is never created, so both writes below fail.
    const QString missingFolder = folder.filePath("no-such-folder");
    running->dialogs.paths = {missingFolder + "/puzzle.sum", missingFolder + "/puzzle.txt"};
    running->mainWindow().RouteCommand(Command::SavePuzzleAs);
    running->mainWindow().RouteCommand(Command::SaveText);
    // One error per failed command, in the order the commands ran, and each one names its own
    // file.
    ASSERT_EQ(running->dialogs.errors.size(), 2u);
    EXPECT_TRUE(running->dialogs.errors[0].contains("puzzle.sum"));
    EXPECT_TRUE(running->dialogs.errors[1].contains("puzzle.txt"));
    // A failed save or export leaves the status alone; Unreadable is set only by loads.
    EXPECT_EQ(running->state().status, Status::None);
}

TEST(FileCommands, TextExportWritesTheDrawing) {
    QTemporaryDir folder;
    auto running = StartApp();
    running->dialogs.paths = {folder.filePath("board.txt")};
    running->mainWindow().RouteCommand(Command::SaveText);
    ASSERT_EQ(running->dialogs.requests.size(), 1u);
    // The filter text is pinned exactly as the dialog will show it, half-width katakana included.
    EXPECT_EQ(running->dialogs.requests[0].filter, QStringLiteral("TXTﾌｧｲﾙ (*.txt)"));
    EXPECT_EQ(running->dialogs.requests[0].defaultSuffix, QStringLiteral("txt"));
    // Even the default board, which has nothing entered, exports as more than a hundred bytes of
    // drawing.
    EXPECT_GT(ReadAll(folder.filePath("board.txt")).size(), 100);
}

TEST(FileCommands, AnUnreadableFileShowsTheMessageAndKeepsTheBoard) {
    QTemporaryDir folder;
    auto running = StartApp();
    MakePuzzle(running->state());
    running->dialogs.paths = {folder.filePath("missing.sum")};
    running->mainWindow().RouteCommand(Command::OpenPuzzle);
    // The failed load sets the status but keeps the board, its mode and its digit; with no new
    // board there is no window resize pending either.
    EXPECT_EQ(running->state().status, Status::Unreadable);
    EXPECT_EQ(running->state().mode, Mode::Answering);
    EXPECT_EQ(running->state().cell(1, 1).digit(), 3);
    EXPECT_FALSE(running->view().ResizesWindowAtNextPaint());
}

TEST(CommandLine, AReadableFileIsLoadedAndNamedInTheCaption) {
    QTemporaryDir folder;
    const QString path = folder.filePath("twelve.sum");
    {
        // The writer lives in its own scope, so its editor is destroyed before the command-line
        // editor starts.
        auto writer = StartApp();
        writer->state().width = 12;
        writer->state().height = 12;
        // The size is changed and paintStage zeroed before a paint, and only then are the cells
        // filled, so the saved file holds a 12 x 12 board that the load below checks by its width.
        writer->state().paintStage = 0;
        PaintAndSettle(*writer);
        MakePuzzle(writer->state());
        writer->dialogs.paths = {path};
        writer->mainWindow().RouteCommand(Command::SavePuzzleAs);
    }
    auto running = StartApp({path});
    EXPECT_EQ(running->state().width, 12);
    EXPECT_EQ(running->state().mode, Mode::Answering);
    EXPECT_EQ(running->state().cell(1, 1).digit(), 3);
    // The caption carries the file name; [*] is Qt's placeholder for the window-modified marker.
    EXPECT_EQ(running->mainWindow().windowTitle(), QStringLiteral("twelve.sum[*] - 解答ツール"));
    // The frame size is pinned for the 12 x 12 board; the default board in the next test gives 560
    // x 390.
    EXPECT_EQ(running->mainWindow().frameGeometry().size(), QSize(608, 438));
}

TEST(CommandLine, AnUnreadableFileGivesTheEmptyBoardWithTheMessage) {
    QTemporaryDir folder;
    QFile broken(folder.filePath("broken.sum"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Two bytes that no puzzle format accepts; the loop checks this file and a missing one, both
    // of which must fall back the same way.
    broken.write("\x01\x02");
    broken.close();
    for (const QString& path : {folder.filePath("missing.sum"), broken.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        auto running = StartApp({path});
        EXPECT_EQ(running->state().status, Status::Unreadable);
        // On failure the editor falls back to its default board: width 10, creation mode, a black
        // cell at (0, 5), an empty white one at (5, 5) and paintStage 2.
        EXPECT_EQ(running->state().width, 10);
        EXPECT_EQ(running->state().mode, Mode::Creation);
        EXPECT_TRUE(running->state().cell(0, 5).isBlack());
        EXPECT_TRUE(running->state().cell(5, 5).isEmptyWhite());
        EXPECT_EQ(running->state().paintStage, 2);
        EXPECT_EQ(running->mainWindow().windowTitle(), QStringLiteral("タリックス[*] - 解答ツール"));
        EXPECT_EQ(running->mainWindow().frameGeometry().size(), QSize(560, 390));
    }
}

TEST(CommandLine, AFileWhoseNameIsNotUtf8Opens) {
    QTemporaryDir folder;
    // The name is built from raw bytes that are not valid UTF-8 and reaches the editor as a
    // std::string argument, so the load has to work from the bytes rather than from decoded text.
    const std::string path = QFile::encodeName(folder.path()).toStdString() + "/caf\xe9\xff.sum";
    {
        auto writer = StartApp();
        MakePuzzle(writer->state());
        // SavePuzzle takes the path as bytes, so the file really gets the non-UTF-8 name.
        ASSERT_TRUE(SavePuzzle(writer->state(), path).ok);
    }
    auto running = StartAppWithArguments({path});
    EXPECT_EQ(running->state().status, Status::None);
    EXPECT_EQ(running->state().cell(1, 1).digit(), 3);
    // An empty loadProblem means no reason was recorded, so no tooltip is shown either.
    EXPECT_TRUE(running->view().loadProblem().isEmpty());
}

// The message line keeps its one sentence; the reason, naming the file, shows as a tooltip on
// that line while the message stands, for a file from the command line or from the menu.
TEST(LoadProblem, TheReasonShowsOnTheMessageLine) {
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing.sum");
    auto running = StartApp({missing});
    // The reason names the file and includes the operating system's message for the missing file.
    EXPECT_TRUE(running->view().loadProblem().contains(QStringLiteral("missing.sum")));
    EXPECT_TRUE(running->view().loadProblem().contains(QStringLiteral("No such file")));

    QWidget* viewport = running->view().viewport();
    // A point inside the message line; the hint test puts that band at y 30 to 43 from x 30.
    const QPoint onMessage(60, 36);
    // A real ToolTip help event, as Qt sends when the pointer rests, so the view's own event
    // handling shows the tooltip.
    QHelpEvent help(QEvent::ToolTip, onMessage, viewport->mapToGlobal(onMessage));
    QCoreApplication::sendEvent(viewport, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), running->view().loadProblem());
    // ToolTipAt gives the text without an event; on the board itself it is empty.
    EXPECT_EQ(running->view().ToolTipAt(QPoint(150, 150)), QString());  // on the board: none

    QFile broken(folder.filePath("broken.sum"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x01\x02");
    broken.close();
    // A second failure, this time from the menu, replaces the reason so that it names the new
    // file.
    running->dialogs.paths = {broken.fileName()};
    running->mainWindow().RouteCommand(Command::OpenPuzzle);
    EXPECT_TRUE(running->view().loadProblem().contains(QStringLiteral("broken.sum")));

    // A file that is no puzzle at all is said to be none, in the window's own sentence.
    QFile text(folder.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Notes on the puzzle\n");
    text.close();
    running->dialogs.paths = {text.fileName()};
    running->mainWindow().RouteCommand(Command::OpenPuzzle);
    // The full text is the window's own tip template with the reason filled in, and the reason
    // names the file by its full path.
    EXPECT_EQ(running->view().loadProblem(),
              UiString(UiText::LoadProblemTip)
                  .arg(QStringLiteral("'%1' is not a .sum puzzle file").arg(text.fileName())));

    // A good load takes the reason away with the message.
    const QString good = folder.filePath("good.sum");
    // The current board is written to good.sum; the name is encoded because SavePuzzle takes a
    // byte path.
    ASSERT_TRUE(SavePuzzle(running->state(), QFile::encodeName(good).toStdString()).ok);
    running->dialogs.paths = {good};
    running->mainWindow().RouteCommand(Command::OpenPuzzle);
    EXPECT_TRUE(running->view().loadProblem().isEmpty());
    // The tooltip on the message line goes away together with the reason.
    EXPECT_EQ(running->view().ToolTipAt(onMessage), QString());
}

TEST(EditorArguments, OneFileAndTheUsualOptions) {
    struct Case {
        std::vector<std::string> arguments;
        std::string file;
        bool help;
        bool version;
        std::string problem;
    };
    // Each case lists the arguments and the expected file, help flag, version flag and problem
    // text: "--" ends the options so "-x.sum" counts as a file, a lone "-" is a file name, and
    // with a second file the first one is kept and the second is reported.
    const Case cases[] = {
        {{}, "", false, false, ""},
        {{"a.sum"}, "a.sum", false, false, ""},
        {{"--", "-x.sum"}, "-x.sum", false, false, ""},
        {{"-"}, "-", false, false, ""},
        {{"--help"}, "", true, false, ""},
        {{"--version"}, "", false, true, ""},
        {{"-x.sum"},
         "",
         false,
         false,
         "unknown option '-x.sum' (put -- before a file name that starts with -)"},
        {{"a.sum", "b.sum"},
         "a.sum",
         false,
         false,
         "only one puzzle file can be opened, not also 'b.sum'"},
    };
    // Every field is compared for every case, so a case that should set nothing also proves that
    // nothing else was set.
    for (const Case& c : cases) {
        const EditorArguments parsed = ParseEditorArguments(c.arguments);
        EXPECT_EQ(parsed.puzzleFile, c.file);
        EXPECT_EQ(parsed.help, c.help);
        EXPECT_EQ(parsed.version, c.version);
        EXPECT_EQ(parsed.problem, c.problem);
    }
}

// Qt's own options are left for Qt to take out; any other mistake is said before Qt starts.
TEST(EditorArguments, TellsQtsOwnOptionsFromMistakes) {
    // True marks an option that Qt itself accepts, with one dash or two and with an attached
    // value; "-platforms" is false, so the match is on the whole name and not on a prefix.
    const std::pair<std::string, bool> cases[] = {
        {"-platform", true}, {"--platform", true},  {"-style=fusion", true}, {"-reverse", true},
        {"--bogus", false},  {"-platforms", false}, {"-x.sum", false},
    };
    // "offscreen" follows each option, as the value for options that take one.
    for (const auto& [option, qts] : cases)
        EXPECT_EQ(ParseEditorArguments({option, "offscreen"}).problemMayBeQtOption, qts) << option;
}

TEST(NewDocument, KeepsTheBoardAndResetsCaptionAndScrollSizes) {
    QTemporaryDir folder;
    const QString path = folder.filePath("named.sum");
    {
        auto writer = StartApp();
        writer->dialogs.paths = {path};
        writer->mainWindow().RouteCommand(Command::SavePuzzleAs);
    }
    auto running = StartApp({path});
    MakePuzzle(running->state());
    EXPECT_EQ(running->mainWindow().windowTitle(), QStringLiteral("named.sum[*] - 解答ツール"));
    // Before the new document, the scroll sizes come from the loaded board.
    EXPECT_EQ(running->view().ScrollSizes(), QSize(540, 340));  // set by the paint after the load

    running->mainWindow().RouteCommand(Command::NewPuzzle);
    EXPECT_EQ(running->mainWindow().windowTitle(), QStringLiteral("タリックス[*] - 解答ツール"));
    // NewPuzzle changes the caption and the scroll sizes but keeps the mode and the entered digit
    // checked below.
    EXPECT_EQ(running->view().ScrollSizes(), QSize(560, 340));
    EXPECT_EQ(running->state().mode, Mode::Answering);
    EXPECT_EQ(running->state().cell(1, 1).digit(), 3);
}

}  // namespace
}  // namespace tallix::test
