// Painting text needs a GUI application; only the commands that paint start one.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace tallix::cli {

// A GUI application for this process, or nullptr when one exists already. Without a display
// (QT_QPA_PLATFORM unset) Qt's offscreen platform serves. Qt's notes about the run-time folder
// (XDG_RUNTIME_DIR unset, as for root) are dropped, so they never come before a real message.
std::unique_ptr<QGuiApplication> StartGuiApplication();

}  // namespace tallix::cli
