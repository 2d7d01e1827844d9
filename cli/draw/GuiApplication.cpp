/*
 * Creates the process's QGuiApplication on demand. It picks Qt's offscreen platform unless
 * QT_QPA_PLATFORM is already set, and drops Qt messages mentioning XDG_RUNTIME_DIR before passing
 * the rest to the handler installed before it.
 */
#include "cli/draw/GuiApplication.h"

#include <cstdlib>

namespace tallix::cli {

namespace {

QtMessageHandler qtHandler = nullptr;

void DropRuntimeFolderNotes(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.contains(QLatin1String("XDG_RUNTIME_DIR"))) {
        return;
    }
    qtHandler(type, context, message);
}

}  // namespace

std::unique_ptr<QGuiApplication> StartGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    if (qtHandler == nullptr) {
        qtHandler = qInstallMessageHandler(DropRuntimeFolderNotes);
    }
    // Static because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tallix-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace tallix::cli
