#include "ui/app/TallixApplication.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>

#include "draw/Layout.h"
#include "model/board/StatusText.h"
#include "model/files/PuzzleFile.h"
#include "model/play/AnswerHistory.h"
#include "model/play/BoardOperations.h"
#include "platform/FileDialogs.h"
#include "ui/app/MainWindow.h"
#include "ui/app/PuzzleArrival.h"
#include "ui/app/ToolCommands.h"
#include "ui/board/BoardView.h"
#include "ui/common/ResourcePaths.h"
#include "ui/dialogs/HelpDialogs.h"
#include "ui/files/ExchangeCommands.h"
#include "ui/files/PrintCommands.h"
#include "ui/tools/ScoreInTitle.h"

namespace tallix {
namespace {

const CommandEntry<TallixApplication> kApplicationCommands[] = {
    {Command::About, &TallixApplication::ShowAbout},
    {Command::HelpRules, &TallixApplication::ShowRules},
    {Command::HelpCreation, &TallixApplication::ShowCreationHelp},
    {Command::HelpAnswer, &TallixApplication::ShowAnswerHelp},
    {Command::Exit, &TallixApplication::ConfirmExit},
    {Command::NewPuzzle, &TallixApplication::StartNewPuzzle},
    {Command::PrinterSetup, &TallixApplication::OpenPrinterSetup},
};

}  // namespace

TallixApplication::TallixApplication(FileDialogs* fileDialogs)
    : state_(std::make_unique<Puzzle>()), fileDialogs_(fileDialogs) {
    if (fileDialogs_ == nullptr) {
        ownFileDialogs_ = std::make_unique<QtFileDialogs>();
        fileDialogs_ = ownFileDialogs_.get();
    }
}

TallixApplication::~TallixApplication() {
    if (!qtTexts_.isEmpty()) {
        QCoreApplication::removeTranslator(&qtTexts_);
    }
}

void TallixApplication::Start(const std::string& puzzleFile) {
    // The program speaks Japanese, so Qt's standard dialogs do too where Qt has the texts.
    if (qtTexts_.load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexts_);
    }
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kAppIconPath)));

    mainWindow_ = std::make_unique<MainWindow>();
    view_ = new BoardView({*state_, analysis_, viewState_, session_.redo, session_.nonConsecutive},
                          *fileDialogs_, mainWindow_.get());
    mainWindow_->setCentralWidget(view_);
    view_->setFocus();  // the board's keys work from the start
    MainWindow* window = mainWindow_.get();
    // The painter asks for the classic size; the window gives a larger board the room the
    // screen has.
    const Puzzle* puzzle = state_.get();
    view_->SetMainWindowResizer([window, puzzle](int, int) {
        window->ResizeForBoard(layout::BoardPixelWidth(puzzle->width),
                               layout::BoardPixelHeight(puzzle->height));
    });
    arrival_ = std::make_unique<PuzzleArrival>(session_, *window, *view_);
    view_->SetPuzzleReports(arrival_.get());
    exchange_ =
        std::make_unique<ExchangeCommands>(*state_, viewState_, *arrival_, *fileDialogs_, window);
    tools_ = std::make_unique<ToolCommands>(*view_, *window, *arrival_);
    mainWindow_->SetRoute({view_, this, exchange_.get(), tools_.get()});
    // Owned by the window.
    new ScoreInTitle(*state_, session_.nonConsecutive, view_, mainWindow_.get());

    if (puzzleFile.empty()) {
        arrival_->PuzzleArrived({QString(), false});
    } else {
        OpenFromCommandLine(puzzleFile);
    }

    // Open at the size that the first paint sets, so the window does not jump.
    mainWindow_->ResizeForBoard(layout::BoardPixelWidth(state_->width),
                                layout::BoardPixelHeight(state_->height));
    mainWindow_->show();
}

// A puzzle file named on the command line (as when a file manager opens it) is read like the
// load command reads it. One that cannot be read leaves the empty board with the cannot-read
// message, and the caption does not name it.
void TallixApplication::OpenFromCommandLine(const std::string& path) {
    const FileResult result = LoadPuzzle(*state_, path);
    if (result.ok) {
        ShowReadPuzzle(*state_, viewState_);
        arrival_->PuzzleArrived({QFile::decodeName(path.c_str()), true});
        return;
    }
    view_->ShowLoadProblem(result.error);
    ClearBoard(*state_);
    state_->status = Status::Unreadable;
    arrival_->PuzzleArrived({QString(), true});
}

// --- Commands ---------------------------------------------------------------------------------

bool TallixApplication::HandleCommand(Command command) {
    return DispatchCommand(*this, kApplicationCommands, command);
}

void TallixApplication::ShowAbout() {
    AboutDialog(mainWindow_.get()).exec();
}

void TallixApplication::ShowRules() {
    RulesDialog(mainWindow_.get()).exec();
}

void TallixApplication::ShowCreationHelp() {
    CreationHelpDialog(mainWindow_.get()).exec();
}

void TallixApplication::ShowAnswerHelp() {
    AnswerHelpDialog(mainWindow_.get()).exec();
}

void TallixApplication::ConfirmExit() {
    if (ExitConfirmDialog(mainWindow_.get()).exec() == QDialog::Accepted) {
        mainWindow_->close();
    }
}

// The board stays as it is: only the caption, the scroll sizes and what can be redone start anew.
void TallixApplication::StartNewPuzzle() {
    arrival_->PuzzleArrived({QString(), false});
}

void TallixApplication::OpenPrinterSetup() {
    SetUpPrinter(mainWindow_.get());
}

}  // namespace tallix
