// The application: owns the editor's state (the puzzle, the analysis, the view state and the
// session) and the main window with its view, starts them up, and
// takes the application's commands (help dialogs, about, exit, new puzzle, printer setup) and
// hands the exchange and clipboard commands to ExchangeCommands.
#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>

#include "model/board/Puzzle.h"
#include "model/play/ViewState.h"
#include "solver/analyser/Analysis.h"
#include "ui/app/Session.h"
#include "ui/common/CommandTarget.h"

namespace tallix {

class MainWindow;
class BoardView;
class FileDialogs;
class ExchangeCommands;

class TallixApplication : public CommandTarget {
  public:
    // fileDialogs: the dialogs of the file commands; nullptr for Qt's own.
    explicit TallixApplication(FileDialogs* fileDialogs = nullptr);
    ~TallixApplication() override;
    TallixApplication(const TallixApplication&) = delete;
    TallixApplication& operator=(const TallixApplication&) = delete;

    // Creates the main window and the view and shows the window. arguments are the command
    // line without the program name; a file named there is loaded as a puzzle.
    // Shows the window; puzzleFile (the name's bytes as the system gave them), when not empty,
    // is opened as the load command opens a file.
    void Start(const std::string& puzzleFile);

    bool HandleCommand(Command command) override;
    void ShowAbout();
    void ShowRules();
    void ShowCreationHelp();
    void ShowAnswerHelp();
    void ConfirmExit();
    void StartNewPuzzle();
    void OpenPrinterSetup();

    Puzzle& state() { return *state_; }
    Analysis& analysis() { return analysis_; }
    ViewState& viewState() { return viewState_; }
    Session& session() { return session_; }
    MainWindow* mainWindow() { return mainWindow_.get(); }
    BoardView* view() { return view_; }

  private:
    void OpenFromCommandLine(const std::string& path);

    std::unique_ptr<Puzzle> state_;
    Analysis analysis_;
    ViewState viewState_;
    Session session_;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_;
    std::unique_ptr<MainWindow> mainWindow_;
    BoardView* view_ = nullptr;  // owned by the main window
    std::unique_ptr<ExchangeCommands> exchange_;
    QTranslator qtTexts_;
};

}  // namespace tallix
