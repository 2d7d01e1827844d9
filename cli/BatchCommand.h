// What solve and check share: their usage's shape, the options both take (--nonconsecutive,
// -j N), the files, and the line of a file that cannot be read.
#pragma once

#include <QCommandLineParser>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace tallix::cli {

struct BatchArguments {
    std::vector<std::string> files;
    std::size_t jobs = 0;
    bool nonConsecutive = false;
};

// Reads the options a command adds of its own; false with the reason when one is bad usage.
using OwnOptionsReader = std::function<bool(const QCommandLineParser& parser, std::string& reason)>;

// Parses a batch command's arguments, its own options already added to parser: --nonconsecutive
// and -j N are added here, read in that order (-j, the command's own, then at least one file).
// Answers at once, as ParseOrAnswer does, when the command ends there.
std::optional<int> ParseBatchCommand(QCommandLineParser& parser, const std::string& command,
                                     const Arguments& args, const char* usage,
                                     const OwnOptionsReader& readOwnOptions, BatchArguments& batch);

// The usage: the command's head, what the inputs may be, the options (its own between
// --nonconsecutive and -j N, which it does with `jobsVerb` N files at a time) and the exit
// statuses, ending with `moreStatuses` (such as ", 130 or 143 interrupted").
std::string BatchUsage(const char* head, const char* ownOptions, const char* jobsVerb,
                       const char* moreStatuses = "");

// The line of a file that cannot be read: file, status 3, verdict unreadable, error.
std::string UnreadableLine(const std::string& path, const std::string& error);

}  // namespace tallix::cli
