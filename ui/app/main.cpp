// The editor: one window with the board, the menu and the dialogs.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/app/EditorArguments.h"
#include "ui/app/TallixApplication.h"

int main(int argc, char** argv) {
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
    if (arguments.help) {
        std::fputs(tallix::EditorUsage(), stdout);
        return 0;
    }
    if (arguments.version) {
        std::puts("tallix " TALLIX_VERSION);
        return 0;
    }

    tallix::TallixApplication tallix;
    tallix.Start(arguments.puzzleFile);
    return application.exec();
}
