/*
 * Creates the process's QGuiApplication unless one exists already, choosing Qt's offscreen
 * platform when QT_QPA_PLATFORM is unset; argc and argv are static because Qt keeps using them.
 */
#include "cli/GuiApplication.h"

#include <cstdlib>

namespace tallix::cli {

std::unique_ptr<QGuiApplication> StartGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    static int argc = 1;
    static char name[] = "tallix-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace tallix::cli
