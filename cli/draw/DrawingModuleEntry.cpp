// tallix-cli-draw.so: the pictures and pages of tallix-cli, drawn with Qt Gui.
#include "cli/DrawingModule.h"
#include "cli/draw/GuiApplication.h"
#include "cli/draw/PageBytes.h"

namespace tallix::cli {

namespace {

// Each entry creates a GUI application just for its own call and destroys it on return. When one
// already exists, the null pointer it gets back leaves that application in place.
QByteArray ViewPngWithFonts(Puzzle& puzzle, const ViewState& view, bool nonConsecutive) {
    const auto application = StartGuiApplication();
    return ViewPng(puzzle, view, nonConsecutive);
}

QByteArray PagePdfWithFonts(const Puzzle& puzzle) {
    const auto application = StartGuiApplication();
    return PagePdf(puzzle);
}

QByteArray BoardPngWithFonts(const Puzzle& puzzle, const BoardImageOptions& options) {
    const auto application = StartGuiApplication();
    return BoardPng(puzzle, options);
}

QByteArray BoardSvgWithFonts(const Puzzle& puzzle, const BoardImageOptions& options) {
    const auto application = StartGuiApplication();
    return BoardSvg(puzzle, options);
}

// Aggregate order follows DrawingModule's declaration: the version string first, then the four
// drawing entries.
const DrawingModule kModule = {TALLIX_VERSION, ViewPngWithFonts, PagePdfWithFonts,
                               BoardPngWithFonts, BoardSvgWithFonts};

}  // namespace

}  // namespace tallix::cli

// The one exported, unmangled symbol, found by name when the module is loaded. The table it points
// to lives as long as the module stays loaded.
extern "C" __attribute__((visibility("default"))) const tallix::cli::DrawingModule*
tallix_cli_drawing_module() {
    return &tallix::cli::kModule;
}
