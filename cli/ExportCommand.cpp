// tallix-cli export: the box-drawing text export of a puzzle file.
#include <QCommandLineParser>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "model/board/Puzzle.h"
#include "model/files/PuzzleFile.h"

namespace tallix::cli {

namespace {

// Loads FILE.sum with LoadPuzzle and writes it with ExportText. A load failure stops before
// OUT.txt is touched, and each failure's message is the one carried by its FileResult.
const char kExportUsage[] =
    "usage: tallix-cli export [--] FILE.sum OUT.txt\n"
    "\n"
    "Writes the puzzle in FILE.sum as a box-drawing text file (Shift_JIS, CR LF line ends).\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be read or OUT.txt not written, 2 bad usage.\n";

}  // namespace

int RunExport(const Arguments& args) {
    QCommandLineParser parser;
    if (const std::optional<int> answered = ParseOrAnswer(parser, "export", args, kExportUsage)) {
        return *answered;
    }
    // Exactly two positional arguments are required; none, one or three is bad usage with status
    // 2.
    const std::vector<std::string> files = PositionalBytes(parser);
    if (files.size() != 2) {
        return UsageError("export", "expected FILE.sum and OUT.txt", kExportUsage);
    }
    Puzzle puzzle;
    const FileResult loaded = LoadPuzzle(puzzle, files[0]);
    if (!loaded.ok) {
        return Failure("export", loaded.error);
    }
    const FileResult written = ExportText(puzzle, files[1]);
    return written.ok ? 0 : Failure("export", written.error);
}

}  // namespace tallix::cli
