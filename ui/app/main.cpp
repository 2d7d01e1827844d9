// The editor: one window with the board, the menu and the dialogs.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/app/EditorArguments.h"
#include "ui/app/TallixApplication.h"

namespace {

// Prints the usage or the version when asked; returns true when it did. Runs before the
// QApplication exists, so both work without a display.
bool AnswerInformationRequest(const tallix::EditorArguments& arguments) {
    if (!arguments.problem.empty())
        return false;
    if (arguments.help) {
        std::fputs(tallix::EditorUsage(), stdout);
        return true;
    }
    if (arguments.version) {
        std::puts("tallix " TALLIX_VERSION);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The raw arguments first: --help and --version need no window. A line that also holds
    // Qt's own options (-platform ...) is read again once Qt has taken those out.
    if (AnswerInformationRequest(
            tallix::ParseEditorArguments(std::vector<std::string>(argv + 1, argv + argc))))
        return 0;

    QApplication application(argc, argv);  // takes Qt's own options out of argv
    QApplication::setApplicationName(QStringLiteral("tallix"));
    QApplication::setDesktopFileName(QStringLiteral("tallix"));

    // The bytes of argv, not QApplication::arguments(): a file name that is not valid in the
    // locale's encoding must still open.
    const tallix::EditorArguments arguments =
        tallix::ParseEditorArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments.problem.empty()) {
        std::fprintf(stderr, "tallix: %s\n\n%s", arguments.problem.c_str(), tallix::EditorUsage());
        return 2;
    }
    if (AnswerInformationRequest(arguments))
        return 0;

    tallix::TallixApplication tallix;
    tallix.Start(arguments.puzzleFile);
    return application.exec();
}
