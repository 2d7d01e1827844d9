/*
 * Splits the arguments after the program name into the help and version switches, at most one
 * puzzle file and one usage mistake. Parsing stops at the first mistake, so problem only ever
 * names one.
 */
#include "ui/app/EditorArguments.h"

#include <string>

namespace tallix {

namespace {

// The options QApplication takes out of the command line (one or two dashes, a value after a
// space or an equals sign).
bool IsQtOption(const std::string& argument) {
    // Each name has a space on both sides, so only whole names match: "font" is found, "fon" is
    // not.
    static const std::string kQtOptions =
        " platform platformpluginpath platformtheme plugin qmljsdebugger qwindowgeometry"
        " qwindowicon qwindowtitle reverse session style stylesheet widgetcount display geometry"
        " title icon name dialogs nograb dograb visual ncols cmap fn font bg background fg"
        " foreground btn button im inputstyle testability ";
    // One or two leading dashes come off, then everything from the first equals sign:
    // "--style=fusion" and "-style" both give "style".
    std::string name = argument.substr(argument.rfind("--", 0) == 0 ? 2 : 1);
    name = name.substr(0, name.find('='));
    return !name.empty() && kQtOptions.find(" " + name + " ") != std::string::npos;
}

}  // namespace

EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments) {
    EditorArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" is too short to be an option and is taken as a file name; after "--", every
        // argument is taken as a file name, even one that starts with a dash.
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
            parsed.problemMayBeQtOption = IsQtOption(argument);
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
