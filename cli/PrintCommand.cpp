// tallix-cli print FILE.sum OUT.pdf: the printed page as a one-page A4 PDF.
#include <QCommandLineParser>
#include <cstdio>
#include <memory>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DrawingModule.h"
#include "cli/OutputName.h"
#include "model/board/Puzzle.h"
#include "model/files/PuzzleFile.h"
#include "model/play/BoardOperations.h"
#include "platform/files/SafeWrite.h"

namespace tallix::cli {

namespace {

const char kPrintUsage[] =
    "usage: tallix-cli print [--] FILE.sum OUT.pdf\n"
    "\n"
    "Loads FILE.sum as the editor's open command does and writes the page the editor prints\n"
    "(title and board, 7 mm cells) as a one-page A4 PDF to OUT.pdf. OUT.pdf is replaced only\n"
    "when the whole PDF was written; a name that ends as another kind of file (.png, ...) is\n"
    "refused.\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be read or the PDF not written, 2 bad usage\n";

}  // namespace

int RunPrint(const Arguments& args) {
    QCommandLineParser parser;
    if (const std::optional<int> answered = ParseOrAnswer(parser, "print", args, kPrintUsage)) {
        return *answered;
    }
    const std::vector<std::string> files = PositionalBytes(parser);
    // Any count other than two is a usage error, found before anything is read.
    if (files.size() != 2) {
        return UsageError("print", "expected FILE.sum and OUT.pdf", kPrintUsage);
    }
    // The output name is checked before loading, so a misnamed OUT.pdf fails as bad usage without
    // reading FILE.sum.
    const std::string misnamed = MisnamedOutput(files[1], kPdfDocument);
    if (!misnamed.empty()) {
        return UsageError("print", misnamed + ": print writes PDF only", kPrintUsage);
    }
    auto puzzle = std::make_unique<Puzzle>();
    // ClearBoard runs before LoadPuzzle, as in the new command, so loading starts from an empty
    // board.
    ClearBoard(*puzzle);
    const FileResult loaded = LoadPuzzle(*puzzle, files[0]);
    if (!loaded.ok) {
        return Failure("print", loaded.error);
    }
    std::string error;
    // The module is loaded after the puzzle, so an unreadable FILE.sum is reported before any
    // problem with the drawing module.
    const DrawingModule* drawing = LoadDrawingModule(error);
    if (drawing == nullptr) {
        return Failure("print", error);
    }
    const QByteArray pdf = drawing->pagePdf(*puzzle);
    // An empty result is taken as a drawing failure, and nothing is written.
    if (pdf.isEmpty()) {
        return Failure("print", "cannot write '" + files[1] + "': the page could not be drawn");
    }
    // WriteFileSafely fills error when the PDF cannot be written.
    if (!files::WriteFileSafely(files[1], std::string_view(pdf.constData(), pdf.size()), error)) {
        return Failure("print", error);
    }
    return 0;
}

}  // namespace tallix::cli
