#include "ui/TallixApp.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>

#include "model/PuzzleFile.h"
#include "platform/FileDialogs.h"
#include "ui/CommandIds.h"
#include "ui/HelpDlg.h"
#include "ui/Layout.h"
#include "ui/MainFrame.h"
#include "ui/PrintCommands.h"
#include "ui/StringTable.h"
#include "ui/TallixDoc.h"
#include "ui/TallixView.h"

namespace tallix {
namespace {

const CommandEntry<CTallixApp> kAppCommands[] = {
    {ID_APP_ABOUT, &CTallixApp::OnAppAbout},
    {ID_HELP_RULES, &CTallixApp::OnHelpRules},
    {ID_HELP_CREATION, &CTallixApp::OnHelpCreation},
    {ID_HELP_ANSWER, &CTallixApp::OnHelpAnswer},
    {ID_APP_EXIT, &CTallixApp::OnAppExit},
    {ID_FILE_NEW, &CTallixApp::OnFileNew},
    {ID_FILE_OPEN, &CTallixApp::OnFileOpen},
    {ID_FILE_PRINT_SETUP, &CTallixApp::OnFilePrintSetup},
};

// The first argument that is not an option.
QString FileArgument(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            return argument;
        }
    }
    return QString();
}

}  // namespace

CTallixApp::CTallixApp(FileDialogs* fileDialogs)
    : state_(std::make_unique<PuzzleState>()), fileDialogs_(fileDialogs) {
    if (fileDialogs_ == nullptr) {
        ownFileDialogs_ = std::make_unique<QtFileDialogs>();
        fileDialogs_ = ownFileDialogs_.get();
    }
}

CTallixApp::~CTallixApp() {
    if (!qtTexts_.isEmpty()) {
        QCoreApplication::removeTranslator(&qtTexts_);
    }
}

bool CTallixApp::InitInstance(const QStringList& arguments) {
    // The program speaks Japanese, so Qt's standard dialogs do too where Qt has the texts.
    if (qtTexts_.load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexts_);
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/%1.png").arg(IDR_MAINFRAME)));

    document_ = std::make_unique<CTallixDoc>();
    frame_ = std::make_unique<CMainFrame>();
    view_ = new CTallixView(*state_, *fileDialogs_, frame_.get());
    frame_->setCentralWidget(view_);
    CMainFrame* frame = frame_.get();
    view_->SetMainWindowResizer(
        [frame](int outerWidth, int outerHeight) { frame->ResizeOuter(outerWidth, outerHeight); });
    frame_->SetRoute(view_, document_.get(), this);

    const QString path = FileArgument(arguments);
    if (path.isEmpty()) {
        document_->OnNewDocument();
    } else {
        OpenFromCommandLine(path);
    }
    view_->OnInitialUpdate();

    // Open at the size that the first paint sets, so the window does not jump.
    const layout::Size outer = layout::MainWindowOuterSize(
        layout::BoardPixelWidth(state_->width), layout::BoardPixelHeight(state_->height));
    frame_->resize(outer.width, outer.height);
    frame_->show();
    return true;
}

// A puzzle file named on the command line (as when a file manager opens it) is read like the
// load command reads it. One that cannot be read leaves the empty board with the cannot-read
// message, and the caption does not name it.
void CTallixApp::OpenFromCommandLine(const QString& path) {
    const FileResult result = LoadPuzzle(*state_, QFile::encodeName(path).toStdString());
    if (result.ok) {
        document_->SetPathName(path);
        return;
    }
    document_->OnNewDocument();
    ClearBoard(*state_);
    state_->status = 3;
    state_->resizePending = 1;  // the first paint sizes the window for the board
}

// --- Commands ---------------------------------------------------------------------------------

bool CTallixApp::OnCommand(int id) {
    return DispatchCommand(*this, kAppCommands, id);
}

void CTallixApp::OnAppAbout() {
    CAboutDlg(frame_.get()).DoModal();
}

void CTallixApp::OnHelpRules() {
    CRulesDlg(frame_.get()).DoModal();
}

void CTallixApp::OnHelpCreation() {
    CCreationHelpDlg(frame_.get()).DoModal();
}

void CTallixApp::OnHelpAnswer() {
    CAnswerHelpDlg(frame_.get()).DoModal();
}

void CTallixApp::OnAppExit() {
    if (CExitConfirmDlg(frame_.get()).DoModal() == IDOK) {
        frame_->close();
    }
}

// The board stays as it is: only the caption and the scroll sizes start anew.
void CTallixApp::OnFileNew() {
    if (document_->OnNewDocument()) {
        view_->OnInitialUpdate();
    }
}

// The view takes the open command first; should it ever arrive here, it does the same.
void CTallixApp::OnFileOpen() {
    view_->OnFileLoad();
}

void CTallixApp::OnFilePrintSetup() {
    SetUpPrinter(frame_.get());
}

}  // namespace tallix
