// Painting text needs a GUI application; the commands that paint start one on demand.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace tallix::cli {

// A GUI application for this process, or nullptr when one exists already. Without a display
// (QT_QPA_PLATFORM unset) Qt's offscreen platform serves.
std::unique_ptr<QGuiApplication> StartGuiApplication();

}  // namespace tallix::cli
