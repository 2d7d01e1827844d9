// tallix-cli-draw.so: the pictures and pages of tallix-cli, drawn with Qt Gui.
#include "cli/DrawingModule.h"
#include "cli/draw/GuiApplication.h"
#include "cli/draw/PageBytes.h"

namespace tallix::cli {

namespace {

QByteArray ViewPngWithFonts(Puzzle& state, const ViewState& view, bool nonConsecutive) {
    const auto application = StartGuiApplication();
    return ViewPng(state, view, nonConsecutive);
}

QByteArray PagePdfWithFonts(const Puzzle& state) {
    const auto application = StartGuiApplication();
    return PagePdf(state);
}

QByteArray BoardPngWithFonts(const Puzzle& state, const BoardImageOptions& options) {
    const auto application = StartGuiApplication();
    return BoardPng(state, options);
}

QByteArray BoardSvgWithFonts(const Puzzle& state, const BoardImageOptions& options) {
    const auto application = StartGuiApplication();
    return BoardSvg(state, options);
}

const DrawingModule kModule = {TALLIX_VERSION, ViewPngWithFonts, PagePdfWithFonts,
                               BoardPngWithFonts, BoardSvgWithFonts};

}  // namespace

}  // namespace tallix::cli

extern "C" __attribute__((visibility("default"))) const tallix::cli::DrawingModule*
tallix_cli_drawing_module() {
    return &tallix::cli::kModule;
}
