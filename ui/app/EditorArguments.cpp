#include "ui/app/EditorArguments.h"

namespace tallix {

EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments) {
    EditorArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (option && (argument == "--help" || argument == "-h")) {
            parsed.help = true;
        } else if (option && argument == "--version") {
            parsed.version = true;
        } else if (option) {
            parsed.problem =
                "unknown option '" + argument + "' (put -- before a file name that starts with -)";
            return parsed;
        } else if (!parsed.puzzleFile.empty()) {
            parsed.problem = "only one puzzle file can be opened, not also '" + argument + "'";
            return parsed;
        } else {
            parsed.puzzleFile = argument;
        }
    }
    return parsed;
}

const char* EditorUsage() {
    return "usage: tallix [--] [FILE.sum]\n"
           "\n"
           "Opens the Tallix window, with the puzzle in FILE.sum when one is named.\n"
           "  --help     show this text\n"
           "  --version  show the version\n";
}

}  // namespace tallix
