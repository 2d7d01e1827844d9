// The application: owns the editor's state (EditorState: the puzzle, the analysis, the view state
// and the session), the main window with its view and the command targets, starts them up, and
// takes the application's commands (help dialogs, about, exit, new puzzle). The file menu's own
// commands are FileCommands', the exchange and clipboard commands ExchangeCommands', the size
// menu's BoardCommands', the tool menu's ToolCommands'.
#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>

#include "ui/app/EditorState.h"
#include "ui/common/CommandTarget.h"

namespace tallix {

class MainWindow;
class BoardView;
class BoardCommands;
class FileDialogs;
class FileCommands;
class ExchangeCommands;
class ToolCommands;

class TallixApplication : public CommandTarget {
  public:
    // fileDialogs: the dialogs of the file commands; nullptr for Qt's own.
    explicit TallixApplication(FileDialogs* fileDialogs = nullptr);
    ~TallixApplication() override;
    TallixApplication(const TallixApplication&) = delete;
    TallixApplication& operator=(const TallixApplication&) = delete;

    // Creates the main window and the view and shows the window; puzzleFile (the name's bytes
    // as the system gave them), when not empty, is opened as the open command opens a file.
    void Start(const std::string& puzzleFile);

    bool HandleCommand(Command command) override;
    void ShowAbout();
    void ShowRules();
    void ShowCreationHelp();
    void ShowAnswerHelp();
    void ConfirmExit();
    void StartNewPuzzle();

    EditorState& editor() { return editor_; }
    Puzzle& state() { return editor_.state(); }
    Analysis& analysis() { return editor_.analysis(); }
    ViewState& viewState() { return editor_.viewState(); }
    Session& session() { return editor_.session(); }
    MainWindow* mainWindow() { return mainWindow_.get(); }
    BoardView* view() { return view_; }
    ToolCommands* tools() { return tools_.get(); }

  private:
    EditorState editor_;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_;
    std::unique_ptr<MainWindow> mainWindow_;
    BoardView* view_ = nullptr;  // owned by the main window
    std::unique_ptr<BoardCommands> board_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<ExchangeCommands> exchange_;
    std::unique_ptr<ToolCommands> tools_;
    QTranslator qtTexts_;
};

}  // namespace tallix
