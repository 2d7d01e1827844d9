// tallix-cli print FILE.sum OUT.pdf: the printed page as a one-page A4 PDF.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cli/Commands.h"
#include "cli/GuiApplication.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleState.h"
#include "ui/PrintCommands.h"

namespace tallix::cli {

namespace {

const char kPrintUsage[] =
    "usage: tallix-cli print FILE.sum OUT.pdf\n"
    "\n"
    "Loads FILE.sum as the editor's open command does and writes the page the editor prints\n"
    "(title and board, 7 mm cells) as a one-page A4 PDF to OUT.pdf. OUT.pdf is replaced only\n"
    "when the whole PDF was written.\n"
    "\n"
    "exit status: 0 written, 1 the file could not be read or the PDF not written, 2 bad usage\n";

}  // namespace

int RunPrint(const Arguments& args) {
    if (WantsHelp(args)) {
        std::fputs(kPrintUsage, stdout);
        return 0;
    }
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' ||
        args[1][0] == '-') {
        std::fputs(kPrintUsage, stderr);
        return 2;
    }
    auto state = std::make_unique<PuzzleState>();
    ClearBoard(*state);
    const FileResult loaded = LoadPuzzle(*state, args[0]);
    if (!loaded.ok) {
        std::fprintf(stderr, "tallix-cli print: %s\n", loaded.error.c_str());
        return 1;
    }
    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();
    std::string error;
    if (!WritePdf(*state, args[1], &error)) {
        std::fprintf(stderr, "tallix-cli print: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tallix::cli
