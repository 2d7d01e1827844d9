// tallix-cli render: the view as the editor paints it, written as a PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/GuiApplication.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleState.h"
#include "platform/Canvas.h"
#include "platform/RecordingWindowServices.h"
#include "solver/AutoSolve.h"
#include "ui/Layout.h"
#include "ui/ViewPainter.h"

namespace tallix::cli {

namespace {

const char kRenderUsage[] =
    "usage: tallix-cli render [--solve] [--nonconsecutive] FILE.sum OUT.png\n"
    "\n"
    "Paints the editor's view of the puzzle in FILE.sum (the part the window first shows,\n"
    "board width + 320 by the larger of board height + 100 and 340 pixels) into OUT.png.\n"
    "  --solve           run the analyser first, as the auto-solve button does\n"
    "  --nonconsecutive  with the non-consecutive variant switched on\n";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tallix-cli render: %s\n\n%s", message.c_str(), kRenderUsage);
    return 2;
}

}  // namespace

int RunRender(const Arguments& args) {
    if (WantsHelp(args)) {
        std::fputs(kRenderUsage, stdout);
        return 0;
    }
    bool solve = false;
    bool nonConsecutive = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--solve") {
            solve = true;
        } else if (arg == "--nonconsecutive") {
            nonConsecutive = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return UsageError("unknown option '" + arg + "'");
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2 || files[0].empty() || files[1].empty()) {
        return UsageError("expected FILE.sum and OUT.png");
    }
    const std::string& in = files[0];
    const std::string& out = files[1];

    auto state = std::make_unique<PuzzleState>();
    state->nonConsecutive = nonConsecutive ? 1 : 0;
    const FileResult loaded = LoadPuzzle(*state, in);
    if (!loaded.ok) {
        std::fprintf(stderr, "tallix-cli render: %s\n", loaded.error.c_str());
        return 1;
    }
    if (solve) {
        // What the auto-solve button does, less the repaint with the waiting message.
        AnalyseAsAutoSolveButton(*state);
    }

    const auto app = StartGuiApplication();
    const layout::Size size = layout::RenderSize(layout::BoardPixelWidth(state->width),
                                                 layout::BoardPixelHeight(state->height));
    QImage image(size.width, size.height, QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "tallix-cli render: %s: no picture for a %d x %d board\n", in.c_str(),
                     state->width, state->height);
        return 1;
    }
    image.fill(Qt::white);  // the view's erased background
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        RecordingWindowServices window;
        PaintView(*state, canvas, window);
    }

    // Written to a temporary file and renamed, so a failed write leaves no half picture.
    QSaveFile file(QString::fromLocal8Bit(out.c_str()));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "tallix-cli render: cannot write '%s': %s\n", out.c_str(),
                     file.errorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

}  // namespace tallix::cli
