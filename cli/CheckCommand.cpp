// tallix-cli check: counts each puzzle's solutions exactly, up to a limit, and shows where two
// of them differ; one JSON line per file, in the order given.
#include <QCommandLineParser>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/BoardNotation.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JsonLine.h"
#include "cli/LinesInOrder.h"
#include "cli/PuzzleInput.h"
#include "model/board/Puzzle.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix::cli {

namespace {

const char kCheckUsageHead[] =
    "usage: tallix-cli check [--nonconsecutive] [--limit N] [-j N] [--] FILE...\n"
    "\n"
    "Counts the solutions of each puzzle from its clues (digits in the cells play no part),\n"
    "exactly, up to N, and prints one JSON object per file, on one line, in the order given:\n"
    "  {\"file\":..., \"solutions\":2, \"complete\":true, \"wellFormed\":true,\n"
    "   \"solution\":[...], \"second\":[...],\n"
    "   \"differ\":{\"column\":3, \"row\":2, \"first\":4, \"second\":5}, \"nodes\":12}\n"
    "solutions: the count, 0 up to N; below N it is proven. complete: the search ended\n"
    "(always, without a time limit). wellFormed false: a run without a clue, a clue without\n"
    "cells, a run longer than nine cells or a clue its run cannot make, at errorColumn,\n"
    "errorRow with errorKind (1 across clue, 2 down clue, 0 white cell); nothing is searched.\n"
    "solution, second: the first two solutions found, one string per row, cells separated by\n"
    "a space ('#' black, else the digit), as solve's board. differ: the first cell in board\n"
    "order where they differ and its digit in each. An unreadable file gets the line solve\n"
    "gives it (file, status 3, verdict unreadable, error).\n"
    "\n";

const char kCheckUsageTail[] =
    "\n"
    "  --nonconsecutive  side-by-side digits may not differ by one\n"
    "  --limit N         stop at N solutions (default 2)\n"
    "  -j N              check N files at a time (default: one per core; at most one per\n"
    "                    file and 64)\n"
    "\n"
    "Exit status: 0 every file was read, 1 some file was unreadable or standard output could\n"
    "not be written, 2 bad usage.\n";

const char* CheckUsage() {
    static const std::string usage = std::string(kCheckUsageHead) + kInputsHelp + kCheckUsageTail;
    return usage.c_str();
}

// Past this the count is no longer a question an author asks.
constexpr std::size_t kMostLimit = 1000000000;

std::string CountLine(const std::string& path, const Puzzle& state,
                      const SolutionCount& count) {
    JsonLine line;
    line.Add("file", Utf8Value(path))
        .Add("solutions", count.count)
        .Add("complete", count.complete)
        .Add("wellFormed", count.wellFormed.ok());
    if (!count.wellFormed.ok()) {
        line.Add("errorColumn", count.wellFormed.place.column)
            .Add("errorRow", count.wellFormed.place.row)
            .Add("errorKind", count.wellFormed.place.kind);
    }
    if (count.count >= 1) {
        line.Add("solution", SolutionRows(state, count.first));
    }
    if (count.count >= 2) {
        line.Add("second", SolutionRows(state, count.second));
        line.Add("differ", JsonLine()
                               .Add("column", count.differColumn)
                               .Add("row", count.differRow)
                               .Add("first", count.differFirst)
                               .Add("second", count.differSecond));
    }
    return line.Add("nodes", static_cast<qint64>(count.nodes)).text();
}

std::string UnreadableLine(const std::string& path, const std::string& error) {
    return JsonLine()
        .Add("file", Utf8Value(path))
        .Add("status", static_cast<int>(Status::Unreadable))
        .Add("verdict", QStringLiteral("unreadable"))
        .Add("error", Utf8Value(error))
        .text();
}

LineOutcome Check(const std::string& path, bool nonConsecutive, int limit) {
    PuzzleInput input = ReadPuzzleInput(path);
    if (!input.state) {
        return {UnreadableLine(path, input.error), false, {}};
    }
    CountOptions options;
    options.limit = limit;
    options.nonConsecutive = nonConsecutive;
    const SolutionCount count = CountSolutions(*input.state, options);
    return {CountLine(path, *input.state, count), true, Warnings(path, input.notices)};
}

}  // namespace

int RunCheck(const Arguments& args) {
    QCommandLineParser parser;
    const QCommandLineOption nonConsecutiveOption(QStringLiteral("nonconsecutive"));
    const QCommandLineOption limitOption(QStringLiteral("limit"), QString(), QStringLiteral("N"));
    const QCommandLineOption jobsOption(QStringList{QStringLiteral("j"), QStringLiteral("jobs")},
                                        QString(), QStringLiteral("N"));
    parser.addOptions({nonConsecutiveOption, limitOption, jobsOption});
    if (const std::optional<int> answered =
            ParseOrAnswer(parser, "check", args, CheckUsage(), true)) {
        return *answered;
    }
    std::string reason;
    std::size_t jobs = DefaultJobs();
    std::size_t limit = 2;
    if (!ReadCountOption(parser, jobsOption, "-j", kMostJobs, jobs, reason) ||
        !ReadCountOption(parser, limitOption, "--limit", kMostLimit, limit, reason)) {
        return UsageError("check", reason, CheckUsage());
    }
    const std::vector<std::string> files = PositionalBytes(parser);
    if (files.empty()) {
        return UsageError("check", "no puzzle file", CheckUsage());
    }
    const bool nonConsecutive = parser.isSet(nonConsecutiveOption);
    return PrintLinesInOrder("check", files.size(), jobs, [&](std::size_t i) {
        return Check(files[i], nonConsecutive, static_cast<int>(limit));
    });
}

}  // namespace tallix::cli
