// The editor's command line: at most one puzzle file, kept as the bytes the system gave, so a
// name in any encoding opens.
#pragma once

#include <string>
#include <vector>

namespace tallix {

struct EditorArguments {
    std::string puzzleFile;  // empty: start with an empty board
    bool help = false;
    bool version = false;
    std::string problem;  // a usage mistake, said before the usage; empty when none
    // The mistake is an option that Qt itself reads (-platform, -style ...): only known once Qt
    // has taken its own options out, so it is not said before Qt starts.
    bool problemMayBeQtOption = false;
};

// Reads the arguments after the program name. `--` ends the options, so a file whose name starts
// with a dash can be opened as `tallix -- -x.sum`.
EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments);

// The usage text that --help prints and a mistake is followed by.
const char* EditorUsage();

}  // namespace tallix
