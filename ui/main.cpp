// The editor: one window with the board, the menu and the dialogs.
#include <QApplication>

#include "ui/TallixApplication.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallix"));
    QApplication::setDesktopFileName(QStringLiteral("tallix"));

    tallix::TallixApplication tallix;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    tallix.Start(arguments);
    return application.exec();
}
