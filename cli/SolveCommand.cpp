// tallix-cli solve: loads each puzzle as the open command does and analyses it as the
// auto-solve button does; one JSON line per file, in the order given.
#include <fcntl.h>

#include <QCommandLineParser>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JsonLine.h"
#include "cli/OrderedParallelMap.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleState.h"
#include "model/StatusText.h"
#include "solver/AutoSolve.h"

namespace tallix::cli {

namespace {

const char kSolveUsage[] =
    "usage: tallix-cli solve [--nonconsecutive] [-j N] [--] FILE.sum...\n"
    "\n"
    "Analyses each puzzle from its clues and prints one JSON object per file, on one line,\n"
    "in the order given:\n"
    "  {\"file\":..., \"status\":7, \"verdict\":\"solved\", \"stars\":2, \"trialRounds\":7,\n"
    "   \"errorColumn\":0, \"errorRow\":0, \"errorKind\":0, \"emptyCount\":0,\n"
    "   \"width\":10, \"height\":10, \"board\":[...]}\n"
    "verdict: solved (status 7, with stars), contradiction (1), unsolved (2), or unreadable\n"
    "(3: then only file, status, verdict and error). board: one string per row, cells\n"
    "separated by a space: '#' black, a digit, or '.' followed by the candidates left.\n"
    "\n"
    "  --nonconsecutive  side-by-side digits may not differ by one\n"
    "  -j N              analyse N files at a time (default: one per core; at most one per\n"
    "                    file and 64)\n"
    "\n"
    "Exit status: 0 every file was read, 1 some file was unreadable or standard output could\n"
    "not be written, 2 bad usage.\n";

// More threads than this only cost memory: the analysis of one file is not shared.
constexpr std::size_t kMostJobs = 64;

// A whole number of at least 1; any larger number means "as many as useful".
bool ParseJobs(const std::string& text, std::size_t& jobs) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const std::size_t digits = text.size() - std::min(text.find_first_not_of('0'), text.size());
    if (digits == 0) {
        return false;
    }
    jobs = digits > 4 ? kMostJobs : std::min<std::size_t>(std::stoul(text), kMostJobs);
    return true;
}

// The row as the board notation: '#', a digit, or '.' and the candidates left.
QString BoardRow(const PuzzleState& state, int y) {
    std::string row;
    for (int x = 0; x < state.width && x < kGridColumns; ++x) {
        const Cell& cell = state.grid[x][y];
        if (x > 0) {
            row += ' ';
        }
        if (cell.isBlack()) {
            row += '#';
        } else if (cell.holdsDigit()) {
            row += static_cast<char>('0' + cell.digit());
        } else {
            row += '.';
            for (int d = 1; d <= 9; ++d) {
                if (cell.excluded(d) == 0) {
                    row += static_cast<char>('0' + d);
                }
            }
        }
    }
    return QString::fromLatin1(row);
}

const char* Verdict(int status) {
    switch (status) {
        case 7:
            return "solved";
        case 1:
            return "contradiction";
        case 3:
            return "unreadable";
        default:
            return "unsolved";
    }
}

std::string AnalysisLine(const std::string& path, const PuzzleState& state) {
    JsonLine line;
    line.Add("file", Utf8Value(path)).Add("status", state.status);
    line.Add("verdict", QString::fromLatin1(Verdict(state.status)));
    if (state.status == 7) {
        line.Add("stars", StarCount(state.trialRounds));
    }
    line.Add("trialRounds", state.trialRounds)
        .Add("errorColumn", state.errorColumn)
        .Add("errorRow", state.errorRow)
        .Add("errorKind", state.errorKind)
        .Add("emptyCount", state.emptyCount)
        .Add("width", state.width)
        .Add("height", state.height);
    QJsonArray board;
    for (int y = 0; y < state.height && y < kGridRows; ++y) {
        board.append(BoardRow(state, y));
    }
    return line.Add("board", board).text();
}

std::string UnreadableLine(const std::string& path, const std::string& error) {
    return JsonLine()
        .Add("file", Utf8Value(path))
        .Add("status", 3)
        .Add("verdict", QStringLiteral("unreadable"))
        .Add("error", Utf8Value(error))
        .text();
}

struct Outcome {
    std::string line;
    bool readable = false;
};

Outcome Analyse(const std::string& path, bool nonConsecutive) {
    auto state = std::make_unique<PuzzleState>();
    const FileResult read = LoadPuzzle(*state, path);
    if (!read.ok) {
        return {UnreadableLine(path, read.error.empty() ? "cannot read the file" : read.error),
                false};
    }
    state->nonConsecutive = nonConsecutive ? 1 : 0;
    AnalyseAsAutoSolveButton(*state);
    return {AnalysisLine(path, *state), true};
}

int OutputFailure(int err) {
    return Failure("solve", "cannot write 'standard output': " + std::string(std::strerror(err)));
}

}  // namespace

int RunSolve(const Arguments& args) {
    QCommandLineParser parser;
    const QCommandLineOption nonConsecutiveOption(QStringLiteral("nonconsecutive"));
    const QCommandLineOption jobsOption(QStringList{QStringLiteral("j"), QStringLiteral("jobs")},
                                        QString(), QStringLiteral("N"));
    parser.addOptions({nonConsecutiveOption, jobsOption});
    std::string reason;
    if (!ParseCommand(parser, "solve", args, reason, true)) {
        return UsageError("solve", reason, kSolveUsage);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(kSolveUsage, stdout);
        return 0;
    }
    std::size_t jobs = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostJobs);
    if (parser.isSet(jobsOption)) {
        const std::string text = Bytes(parser.value(jobsOption));
        if (!ParseJobs(text, jobs)) {
            return UsageError("solve", "-j needs a whole number of at least 1, not '" + text + "'",
                              kSolveUsage);
        }
    }
    const std::vector<std::string> files = PositionalBytes(parser);
    if (files.empty()) {
        return UsageError("solve", "no puzzle file", kSolveUsage);
    }
    // Results that cannot be shown are lost work: refuse before analysing anything.
    if (::fcntl(1, F_GETFD) == -1) {
        return OutputFailure(errno);
    }

    const bool nonConsecutive = parser.isSet(nonConsecutiveOption);
    bool allRead = true;
    int outputError = 0;
    OrderedParallelMap<Outcome>(
        files.size(), jobs, [&](std::size_t i) { return Analyse(files[i], nonConsecutive); },
        [&](std::size_t, Outcome outcome) {
            allRead = allRead && outcome.readable;
            outcome.line += '\n';
            errno = 0;
            if (outputError == 0 && (std::fwrite(outcome.line.data(), 1, outcome.line.size(),
                                                 stdout) != outcome.line.size() ||
                                     std::fflush(stdout) != 0)) {
                outputError = errno != 0 ? errno : EIO;
            }
        });
    if (outputError != 0) {
        return OutputFailure(outputError);
    }
    return allRead ? 0 : 1;
}

}  // namespace tallix::cli
