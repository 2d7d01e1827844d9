// tallix-cli render: the view as the editor paints it, written as a PNG.
#include <QCommandLineParser>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DrawingModule.h"
#include "cli/OutputName.h"
#include "model/board/Puzzle.h"
#include "model/files/PuzzleFile.h"
#include "platform/files/SafeWrite.h"
#include "solver/analyser/AutoSolve.h"

namespace tallix::cli {

namespace {

// The help text for render, passed both to the option parser and to every usage error below.
const char kRenderUsage[] =
    "usage: tallix-cli render [--solve] [--nonconsecutive] [--] FILE.sum OUT.png\n"
    "\n"
    "Paints the editor's view of the puzzle in FILE.sum (the part the window first shows,\n"
    "board width + 320 by the larger of board height + 100 and 340 pixels) into OUT.png.\n"
    "OUT.png is replaced only when the whole picture was written; a name that ends as another\n"
    "kind of file (.jpg, .gif, .svg, ...) is refused, as render writes PNG only.\n"
    "\n"
    "  --solve           run the analyser first, as the auto-solve button does\n"
    "  --nonconsecutive  with the non-consecutive variant switched on\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be read or the picture not written, 2 bad\n"
    "usage.\n";

}  // namespace

// Checks every usage problem (options, argument count, output name) before reading anything, so a
// bad command line exits without touching FILE.sum. It then loads the puzzle, optionally analyses
// it, paints through the separately loaded drawing module and writes the bytes in one call.
int RunRender(const Arguments& args) {
    QCommandLineParser parser;
    const QCommandLineOption solveOption(QStringLiteral("solve"));
    const QCommandLineOption nonConsecutiveOption(QStringLiteral("nonconsecutive"));
    parser.addOptions({solveOption, nonConsecutiveOption});
    // A returned value means the parser has already answered the call and its status is final;
    // only an empty optional goes on.
    if (const std::optional<int> answered = ParseOrAnswer(parser, "render", args, kRenderUsage)) {
        return *answered;
    }
    const std::vector<std::string> files = PositionalBytes(parser);
    if (files.size() != 2) {
        return UsageError("render", "expected FILE.sum and OUT.png", kRenderUsage);
    }
    const std::string& in = files[0];
    const std::string& out = files[1];
    // MisnamedOutput gives a non-empty message only when OUT's name ends as some other kind of
    // file than a PNG image.
    const std::string misnamed = MisnamedOutput(out, kPngImage);
    if (!misnamed.empty()) {
        return UsageError("render", misnamed + ": render writes PNG only", kRenderUsage);
    }

    auto puzzle = std::make_unique<Puzzle>();
    // The same flag drives both the analysis and the painting, so the picture shows the variant
    // the solve used.
    const bool nonConsecutive = parser.isSet(nonConsecutiveOption);
    const FileResult loaded = LoadPuzzle(*puzzle, in);
    if (!loaded.ok) {
        return Failure("render", loaded.error);
    }
    ViewState view;
    // The view starts as the editor shows a freshly read puzzle; the solve results below are laid
    // over that state.
    ShowReadPuzzle(*puzzle, view);
    if (parser.isSet(solveOption)) {
        Analysis analysis;
        analysis.nonConsecutive = nonConsecutive;
        AnalyseAsAutoSolveButton(*puzzle, analysis);
        // After the analysis, the view marks its error place and shows its trial count, as the
        // window does after auto-solve.
        view.setCirclePlace(analysis.errorPlace());
        view.trialRounds = analysis.trialRounds;
    }

    std::string error;
    // A null module leaves its reason in error, which becomes the failure message.
    const DrawingModule* drawing = LoadDrawingModule(error);
    if (drawing == nullptr) {
        return Failure("render", error);
    }
    const QByteArray png = drawing->viewPng(*puzzle, view, nonConsecutive);
    // An empty result carries no reason of its own, so the message names the board's size instead.
    if (png.isEmpty()) {
        return Failure("render", "cannot write '" + out + "': no picture for a " +
                                     std::to_string(puzzle->width) + " x " +
                                     std::to_string(puzzle->height) + " board");
    }
    if (!files::WriteFileSafely(out, std::string_view(png.constData(), png.size()), error)) {
        return Failure("render", error);
    }
    return 0;
}

}  // namespace tallix::cli
