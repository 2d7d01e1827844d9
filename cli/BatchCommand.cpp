/*
 * Parses the options that solve and check share, builds their common usage text and writes the
 * JSON line for a file that cannot be read. ParseBatchCommand adds --nonconsecutive and -j to a
 * parser that already holds the command's own options. It lets ParseOrAnswer deal with help and
 * parse errors, then reads -j, the command's own options through the callback, and the files,
 * stopping at the first bad one. BatchUsage places the command's own option lines between the
 * shared ones.
 */
#include "cli/BatchCommand.h"

#include "cli/CommandLine.h"
#include "cli/JsonLine.h"
#include "cli/LinesInOrder.h"
#include "cli/PuzzleInput.h"
#include "model/board/Puzzle.h"

namespace tallix::cli {

std::optional<int> ParseBatchCommand(QCommandLineParser& parser, const std::string& command,
                                     const Arguments& args, const char* usage,
                                     const OwnOptionsReader& readOwnOptions,
                                     BatchArguments& batch) {
    const QCommandLineOption nonConsecutiveOption(QStringLiteral("nonconsecutive"));
    const QCommandLineOption jobsOption(QStringList{QStringLiteral("j"), QStringLiteral("jobs")},
                                        QString(), QStringLiteral("N"));
    parser.addOptions({nonConsecutiveOption, jobsOption});
    // A value here means the command ends now: 2 after a parse error, or 0 after --help with the
    // usage printed. The true reads single-dash words as compacted short options, as -j needs.
    if (const std::optional<int> answered = ParseOrAnswer(parser, command, args, usage, true)) {
        return answered;
    }
    std::string reason;
    // The default is set first because ReadCountOption leaves the value alone when -j is absent. A
    // -j that is given is capped at kMostJobs.
    batch.jobs = DefaultJobs();
    // The || stops at the first failure, so after a bad -j the command's own options are never
    // read. Either reason goes to UsageError, which prints it with the usage and returns 2.
    if (!ReadCountOption(parser, jobsOption, "-j", kMostJobs, batch.jobs, reason) ||
        !readOwnOptions(parser, reason)) {
        return UsageError(command, reason, usage);
    }
    batch.files = PositionalBytes(parser);
    if (batch.files.empty()) {
        return UsageError(command, "no puzzle file", usage);
    }
    batch.nonConsecutive = parser.isSet(nonConsecutiveOption);
    return std::nullopt;
}

std::string BatchUsage(const char* head, const char* ownOptions, const char* jobsVerb,
                       const char* moreStatuses) {
    return std::string(head) + kInputsHelp +
           "\n"
           "  --nonconsecutive  side-by-side digits may not differ by one\n" +
           ownOptions + "  -j N              " + jobsVerb +
           " N files at a time (default: one per core; at most one per\n"
           "                    file and 64)\n"
           "\n"
           "Exit status: 0 every file was read, 1 some file was unreadable or standard output "
           "could\n"
           "not be written, 2 bad usage" +
           moreStatuses + ".\n";
}

std::string UnreadableLine(const std::string& path, const std::string& error) {
    return JsonLine()
        .Add("file", Utf8Value(path))
        .Add("status", static_cast<int>(Status::Unreadable))
        .Add("verdict", QStringLiteral("unreadable"))
        .Add("error", Utf8Value(error))
        .text();
}

}  // namespace tallix::cli
