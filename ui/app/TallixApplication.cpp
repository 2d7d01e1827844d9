#include "ui/app/TallixApplication.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>

#include "draw/Layout.h"
#include "ui/app/BoardCommands.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ToolCommands.h"
#include "ui/board/BoardView.h"
#include "ui/common/ResourcePaths.h"
#include "ui/dialogs/HelpDialogs.h"
#include "ui/files/ExchangeCommands.h"
#include "ui/files/FileCommands.h"
#include "ui/files/FileDialogs.h"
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
};

}  // namespace

TallixApplication::TallixApplication(FileDialogs* fileDialogs) : fileDialogs_(fileDialogs) {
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
    MainWindow* window = mainWindow_.get();
    view_ = new BoardView(editor_.parts(), window);
    mainWindow_->setCentralWidget(view_);
    view_->setFocus();  // the board's keys work from the start
    // The painter asks for the classic size; the window gives a larger board the room the
    // screen has.
    const Puzzle* puzzle = &editor_.state();
    view_->SetMainWindowResizer([window, puzzle](int, int) {
        window->ResizeForBoard(layout::BoardPixelWidth(puzzle->width),
                               layout::BoardPixelHeight(puzzle->height));
    });
    editor_.Attach(*window, *view_);
    board_ =
        std::make_unique<BoardCommands>(editor_, editor_.session().nonConsecutive, *view_, window);
    files_ = std::make_unique<FileCommands>(editor_, *view_, *fileDialogs_, window);
    editor_.SetSaver([this]() { return files_->SavePuzzleInPlace(); });
    mainWindow_->SetCloseGuard([this]() { return editor_.MayDiscard(); });
    exchange_ = std::make_unique<ExchangeCommands>(editor_, *fileDialogs_, window);
    tools_ = std::make_unique<ToolCommands>(editor_, *view_, *window);
    mainWindow_->SetRoute({view_, this, board_.get(), files_.get(), exchange_.get(), tools_.get()});
    // Owned by the window.
    new ScoreInTitle(editor_.state(), editor_.session().nonConsecutive, view_, window);

    StartNewPuzzle();
    if (!puzzleFile.empty()) {
        files_->OpenFile(puzzleFile, true);
    }

    // Open at the size that the first paint sets, so the window does not jump.
    mainWindow_->ResizeForBoard(layout::BoardPixelWidth(editor_.state().width),
                                layout::BoardPixelHeight(editor_.state().height));
    mainWindow_->show();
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

// With nothing to lose the program ends at once; with work to lose the close asks whether to
// save it (MainWindow's close guard), once.
void TallixApplication::ConfirmExit() {
    mainWindow_->close();
}

// The board stays as it is: only the caption, the scroll sizes and what can be redone start anew.
// The work on it is untitled from now on, so it is asked about first.
void TallixApplication::StartNewPuzzle() {
    if (!editor_.MayDiscard()) {
        return;
    }
    editor_.ReplacePuzzle(editor_.puzzle(), {PuzzleSource::kNewBoard, {}, {}});
}

}  // namespace tallix
