// The application: owns the puzzle state, the document and the main window, starts them up,
// and takes the application's commands (help dialogs, about, exit, new document, printer setup).
#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>

#include "model/PuzzleState.h"
#include "ui/CommandTarget.h"

namespace tallix {

class CMainFrame;
class CTallixDoc;
class CTallixView;
class FileDialogs;

class CTallixApp : public CommandTarget {
  public:
    // fileDialogs: the dialogs of the file commands; nullptr for Qt's own.
    explicit CTallixApp(FileDialogs* fileDialogs = nullptr);
    ~CTallixApp() override;
    CTallixApp(const CTallixApp&) = delete;
    CTallixApp& operator=(const CTallixApp&) = delete;

    // Creates the document, the main window and the view and shows the window. arguments are
    // the command line without the program name; a file named there is loaded as a puzzle.
    bool InitInstance(const QStringList& arguments);

    bool OnCommand(int id) override;
    void OnAppAbout();
    void OnHelpRules();
    void OnHelpCreation();
    void OnHelpAnswer();
    void OnAppExit();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();

    PuzzleState& state() { return *state_; }
    CMainFrame* frame() { return frame_.get(); }
    CTallixView* view() { return view_; }
    CTallixDoc* document() { return document_.get(); }

  private:
    void OpenFromCommandLine(const QString& path);

    std::unique_ptr<PuzzleState> state_;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_;
    std::unique_ptr<CTallixDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
    CTallixView* view_ = nullptr;  // owned by the frame
    QTranslator qtTexts_;
};

}  // namespace tallix
