// tallix-cli new: writes an empty creation-mode board, as the editor shows it at start.
#include <QCommandLineParser>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "model/board/Puzzle.h"
#include "model/files/FileChecks.h"
#include "model/files/PuzzleFile.h"
#include "model/files/SavedByEditor.h"
#include "model/files/SumFile.h"
#include "model/play/BoardOperations.h"

namespace tallix::cli {

namespace {

const char kNewUsage[] =
    "usage: tallix-cli new [--width W] [--height H] [--] OUT.sum\n"
    "\n"
    "Writes an empty puzzle in creation mode: W columns and H rows including the clue\n"
    "border (W 5..25, H 5..35; 10 x 10 by default).\n"
    "\n"
    "Exit status: 0 written, 1 OUT.sum could not be written, 2 bad usage.\n";

// A whole decimal number of at most four digits, nothing else.
bool ParseNumber(const std::string& text, int& value) {
    // At most four digits keeps the value below 10000, so it cannot overflow an int; signs, spaces
    // and empty text are refused, and the board range is checked later through BoardSizeProblem.
    if (text.empty() || text.size() > 4) {
        return false;
    }
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

int RunNew(const Arguments& args) {
    QCommandLineParser parser;
    const QCommandLineOption widthOption(QStringLiteral("width"), QString(), QStringLiteral("W"));
    const QCommandLineOption heightOption(QStringLiteral("height"), QString(), QStringLiteral("H"));
    parser.addOptions({widthOption, heightOption});
    // A value here means parsing already ended the command, and that value is returned as the exit
    // status; empty means go on.
    if (const std::optional<int> answered = ParseOrAnswer(parser, "new", args, kNewUsage)) {
        return *answered;
    }
    int width = 10;
    int height = 10;
    // Each pair ties an option to the variable it fills, so both get the same check and message,
    // e.g. --width 1x gives "--width '1x' is not a number".
    for (const auto& [option, value] :
         {std::pair{&widthOption, &width}, {&heightOption, &height}}) {
        const std::string text = Bytes(parser.value(*option));
        // An unset option keeps its default of 10.
        if (parser.isSet(*option) && !ParseNumber(text, *value)) {
            return UsageError(
                "new", "--" + Bytes(option->names().first()) + " '" + text + "' is not a number",
                kNewUsage);
        }
    }
    const std::vector<std::string> files = PositionalBytes(parser);
    if (files.empty()) {
        return UsageError("new", "no output file", kNewUsage);
    }
    if (files.size() > 1) {
        return UsageError("new", "one output file only", kNewUsage);
    }
    // The size is checked only after the file count, so a missing output file is reported first.
    const std::string size = BoardSizeProblem(width, height);
    if (!size.empty()) {
        return UsageError("new", size, kNewUsage);
    }

    Puzzle puzzle;
    puzzle.width = static_cast<std::int8_t>(width);
    puzzle.height = static_cast<std::int8_t>(height);
    ClearBoard(puzzle);
    AsSavedByEditor(puzzle);
    const FileResult result = SavePuzzle(puzzle, files.front());
    // The board is cleared and prepared as the editor saves it before SavePuzzle writes it; a
    // failed save returns Failure's status with the save's message.
    return result.ok ? 0 : Failure("new", result.error);
}

}  // namespace tallix::cli
