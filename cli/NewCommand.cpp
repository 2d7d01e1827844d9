// tallix-cli new: writes an empty creation-mode board, as the editor shows it at start.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/Commands.h"
#include "model/FileChecks.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleState.h"

namespace tallix::cli {

namespace {

const char kNewUsage[] =
    "usage: tallix-cli new [--width W] [--height H] OUT.sum\n"
    "\n"
    "Writes an empty puzzle in creation mode: W columns and H rows including the clue\n"
    "border (W 5..25, H 5..35; 10 x 10 by default).\n";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tallix-cli new: %s\n\n%s", message.c_str(), kNewUsage);
    return 2;
}

// A whole decimal number, nothing else.
bool ParseNumber(const std::string& text, int& value) {
    if (text.empty() || text.size() > 4) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    value = std::atoi(text.c_str());
    return true;
}

}  // namespace

int RunNew(const Arguments& args) {
    if (WantsHelp(args)) {
        std::fputs(kNewUsage, stdout);
        return 0;
    }
    int width = 10;
    int height = 10;
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--width" || arg == "--height") {
            if (i + 1 >= args.size()) {
                return UsageError(arg + " needs a number");
            }
            const std::string& text = args[++i];
            if (!ParseNumber(text, arg == "--width" ? width : height)) {
                return UsageError(arg + " '" + text + "' is not a number");
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return UsageError("unknown option '" + arg + "'");
        } else if (out.empty()) {
            out = arg;
        } else {
            return UsageError("one output file only");
        }
    }
    if (out.empty()) {
        return UsageError("no output file");
    }
    const std::string size = BoardSizeProblem(width, height);
    if (!size.empty()) {
        return UsageError(size);
    }

    PuzzleState state;
    state.width = static_cast<std::int8_t>(width);
    state.height = static_cast<std::int8_t>(height);
    ClearBoard(state);
    state.paintStage = 2;  // as after the first paint
    const FileResult result = SavePuzzle(state, out);
    if (!result.ok) {
        std::fprintf(stderr, "tallix-cli new: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tallix::cli
