// tallix-cli: the program's own code on files, without a window.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Commands.h"

namespace {

// Shown on stdout for --help and -h, and on stderr after a missing or unknown command.
const char kUsage[] =
    "usage: tallix-cli COMMAND [options] FILES\n"
    "\n"
    "commands:\n"
    "  new [--width W] [--height H] OUT.sum          write an empty board (10 x 10 by default)\n"
    "  export FILE.sum OUT.txt                       write the box-drawing text export\n"
    "  solve [--nonconsecutive] [-j N] FILE...       analyse puzzles, one JSON line each\n"
    "  check [--nonconsecutive] [--limit N] [--time-limit SECONDS] [-j N] FILE...\n"
    "                                                count solutions exactly, one JSON line each\n"
    "  convert [--from KIND] [--to KIND] [--cell PX] [--no-digits] IN OUT\n"
    "                                                between .sum, puzz.link URL, pzprv3, grid\n"
    "                                                text, and PNG/SVG board images\n"
    "  generate [--width W] [--height H | --pattern FILE.sum] [--stars N | --score A-B]\n"
    "           [--nonconsecutive] [--seed S] [--count N] [--tries N] OUTDIR|OUT.sum\n"
    "                                                make new puzzles with one solution\n"
    "  render [--solve] [--nonconsecutive] FILE.sum OUT.png\n"
    "                                                paint the view as the editor shows it\n"
    "  print FILE.sum OUT.pdf                        write the printed page as a PDF\n"
    "\n"
    "'tallix-cli COMMAND --help' describes one command; 'tallix-cli --version' shows the\n"
    "version.\n";

// name must equal the first argument exactly; run gets only the arguments after it and returns the
// exit status.
struct Command {
    const char* name;
    int (*run)(const tallix::cli::Arguments&);
};

// Searched in order and the first match wins, so each name must appear only once.
const Command kCommands[] = {
    {"new", tallix::cli::RunNew},         {"export", tallix::cli::RunExport},
    {"solve", tallix::cli::RunSolve},     {"render", tallix::cli::RunRender},
    {"print", tallix::cli::RunPrint},     {"check", tallix::cli::RunCheck},
    {"convert", tallix::cli::RunConvert}, {"generate", tallix::cli::RunGenerate},
};

}  // namespace

// Exits 2 for a missing or unknown command, 0 for help or version, and otherwise with the
// command's own status.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "tallix-cli: no command given\n\n%s", kUsage);
        return 2;
    }
    // Only the first argument is checked here; "tallix-cli solve --help" reaches the command
    // instead.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // String-literal concatenation, so TALLIX_VERSION must expand to a string literal.
        std::puts("tallix-cli " TALLIX_VERSION);
        return 0;
    }
    for (const Command& command : kCommands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            // The range starts after the command name; it is empty when nothing follows it.
            return command.run(tallix::cli::Arguments(argv + 2, argv + argc));
        }
    }
    std::fprintf(stderr, "tallix-cli: unknown command '%s'\n\n%s", argv[1], kUsage);
    return 2;
}
