// tallix-cli export: the box-drawing text export of a puzzle file.
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleState.h"

namespace tallix::cli {

namespace {

const char kExportUsage[] =
    "usage: tallix-cli export FILE.sum OUT.txt\n"
    "\n"
    "Writes the puzzle in FILE.sum as a box-drawing text file (Shift_JIS, CR LF line ends).\n";

}  // namespace

int RunExport(const Arguments& args) {
    if (WantsHelp(args)) {
        std::fputs(kExportUsage, stdout);
        return 0;
    }
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' ||
        args[1][0] == '-') {
        std::fprintf(stderr, "tallix-cli export: expected FILE.sum and OUT.txt\n\n%s",
                     kExportUsage);
        return 2;
    }
    PuzzleState state;
    const FileResult loaded = LoadPuzzle(state, args[0]);
    if (!loaded.ok) {
        std::fprintf(stderr, "tallix-cli export: %s\n", loaded.error.c_str());
        return 1;
    }
    const FileResult written = ExportText(state, args[1]);
    if (!written.ok) {
        std::fprintf(stderr, "tallix-cli export: %s\n", written.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tallix::cli
