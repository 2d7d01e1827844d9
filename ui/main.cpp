// The editor: one window with the board, the menu and the dialogs.
#include <QApplication>

#include "ui/TallixApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallix"));
    QApplication::setDesktopFileName(QStringLiteral("tallix"));

    tallix::CTallixApp tallixApp;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!tallixApp.InitInstance(arguments)) {
        return 1;
    }
    return application.exec();
}
