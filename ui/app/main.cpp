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

int ReportUsageMistake(const tallix::EditorArguments& arguments) {
    std::fprintf(stderr, "tallix: %s\n\n%s", arguments.problem.c_str(), tallix::EditorUsage());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The raw arguments first: --help, --version and a plain mistake need no window. A line
    // that also holds Qt's own options (-platform ...) is read again once Qt has taken those out.
    const tallix::EditorArguments raw =
        tallix::ParseEditorArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (AnswerInformationRequest(raw))
        return 0;
    if (!raw.problem.empty() && !raw.problemMayBeQtOption)
        return ReportUsageMistake(raw);

    QApplication application(argc, argv);  // takes Qt's own options out of argv
    QApplication::setApplicationName(QStringLiteral("tallix"));
    QApplication::setDesktopFileName(QStringLiteral("tallix"));

    // The bytes of argv, not QApplication::arguments(): a file name that is not valid in the
    // locale's encoding must still open.
    const tallix::EditorArguments arguments =
        tallix::ParseEditorArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments.problem.empty())
        return ReportUsageMistake(arguments);
    if (AnswerInformationRequest(arguments))
        return 0;

    tallix::TallixApplication tallix;
    tallix.Start(arguments.puzzleFile);
    return application.exec();
}
