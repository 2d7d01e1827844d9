// The drawing of tallix-cli lives in a module of its own, tallix-cli-draw.so, the one part that
// links Qt Gui. The commands that only read, analyse and write text (new, export, solve, check,
// generate, convert between text formats) start without Qt Gui and its libraries; render,
// print and the board images load the module on first use.
#pragma once

#include <QByteArray>
#include <string>

#include "draw/BoardImage.h"
#include "model/board/Puzzle.h"
#include "model/play/ViewState.h"

namespace tallix::cli {

// What the module draws. Each call starts a QGuiApplication for its fonts when the process has
// none and returns the file's bytes, empty when the picture or page could not be made.
struct DrawingModule {
    const char* version;  // TALLIX_VERSION: the program and its module come from one build
    // The editor's view as the window first shows it, as PNG; painting runs the deferred
    // board rebuild, as in the window. nonConsecutive: the variant label.
    QByteArray (*viewPng)(Puzzle& puzzle, const ViewState& view, bool nonConsecutive);
    // The printed page as a one-page A4 PDF.
    QByteArray (*pagePdf)(const Puzzle& puzzle);
    // The board alone as PNG or SVG.
    QByteArray (*boardPng)(const Puzzle& puzzle, const BoardImageOptions& options);
    QByteArray (*boardSvg)(const Puzzle& puzzle, const BoardImageOptions& options);
};

// The module, loaded once: from beside the program (the build tree) or from the folder of
// internal programs it is installed in, both found from the program's own file
// (/proc/self/exe), never from the current folder. nullptr, with error set to the reason, when it
// cannot be loaded, also when the program's folder cannot be told (no /proc, or a path longer
// than the system hands out): then nothing is loaded at all.
const DrawingModule* LoadDrawingModule(std::string& error);

}  // namespace tallix::cli

// The module's one exported function.
extern "C" const tallix::cli::DrawingModule* tallix_cli_drawing_module();
