// tallix-cli check: counts each puzzle's solutions exactly, up to a limit, and shows where two
// of them differ; one JSON line per file, in the order given.
#include <QCommandLineParser>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchCommand.h"
#include "cli/BoardNotation.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JsonLine.h"
#include "cli/LinesInOrder.h"
#include "cli/PuzzleInput.h"
#include "cli/StopSignals.h"
#include "model/board/Puzzle.h"
#include "solver/counter/SolutionCounter.h"

namespace tallix::cli {

namespace {

// The head of check's usage text. BatchUsage appends the input help, the shared options,
// kCheckOwnOptions and the exit statuses after it.
const char kCheckUsageHead[] =
    "usage: tallix-cli check [--nonconsecutive] [--limit N] [--time-limit SECONDS] [-j N] [--]\n"
    "                        FILE...\n"
    "\n"
    "Counts the solutions of each puzzle from its clues (digits in the cells play no part),\n"
    "exactly, up to N, and prints one JSON object per file, on one line, in the order given:\n"
    "  {\"file\":..., \"solutions\":2, \"complete\":true, \"wellFormed\":true,\n"
    "   \"solution\":[...], \"second\":[...],\n"
    "   \"differ\":{\"column\":3, \"row\":2, \"first\":4, \"second\":5}, \"nodes\":12}\n"
    "solutions: the count, 0 up to N; below N it is proven. complete: the search ended; false\n"
    "when the time limit ran out or the command was interrupted, and solutions is then what\n"
    "was proven so far. wellFormed false: a run without a clue, a clue without cells, a run\n"
    "longer than nine cells or a clue its run cannot make, at errorColumn, errorRow with\n"
    "errorKind (1 across clue, 2 down clue, 0 white cell); nothing is searched.\n"
    "solution, second: the first two solutions found, one string per row, cells separated by\n"
    "a space ('#' black, else the digit), as solve's board. differ: the first cell in board\n"
    "order where they differ and its digit in each. An unreadable file gets the line solve\n"
    "gives it (file, status 3, verdict unreadable, error).\n"
    "\n"
    "When standard error is a terminal, a count that runs longer than a second shows its\n"
    "progress there on one line, cleared when it ends. SIGINT (Ctrl+C) or SIGTERM stops the\n"
    "counts: every file still gets its line, those not finished with \"complete\":false, and\n"
    "the exit status is 130 (SIGINT) or 143 (SIGTERM). A second signal ends at once.\n"
    "\n";

// The lines for check's own options, which BatchUsage places between --nonconsecutive and -j N.
const char kCheckOwnOptions[] =
    "  --limit N         stop at N solutions (default 2)\n"
    "  --time-limit SECONDS\n"
    "                    stop each file's count after SECONDS (such as 60 or 0.5)\n";

// The full usage is built on the first call and kept in a function-local static, so the returned
// pointer stays valid for the rest of the run.
const char* CheckUsage() {
    static const std::string usage =
        BatchUsage(kCheckUsageHead, kCheckOwnOptions, "check", ", 130 or 143 interrupted");
    return usage.c_str();
}

// Past this the count is no longer a question an author asks.
constexpr std::size_t kMostLimit = 1000000000;

// The error place appears only when the puzzle is not well formed. solution appears from one
// solution found; second and differ appear only from two. A puzzle with a unique solution
// therefore gets solution but no second. nodes is always added last.
std::string CountLine(const std::string& path, const Puzzle& puzzle, const SolutionCount& count) {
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
        line.Add("solution", SolutionRows(puzzle, count.first));
    }
    if (count.count >= 2) {
        line.Add("second", SolutionRows(puzzle, count.second));
        line.Add("differ", JsonLine()
                               .Add("column", count.differColumn)
                               .Add("row", count.differRow)
                               .Add("first", count.differFirst)
                               .Add("second", count.differSecond));
    }
    return line.Add("nodes", static_cast<qint64>(count.nodes)).text();
}

using Clock = std::chrono::steady_clock;

// The counts that run now, shown on the status line once the oldest has run for a second.
class CountProgress {
  public:
    // Holds a reference to the status line, which must outlive this object. In RunCheck both live
    // in one scope, with the status line declared first.
    explicit CountProgress(StatusLine& line) : line_(line) {}

    // When the status line is not shown, no lock is taken and nothing is recorded. Otherwise the
    // file index is registered with its start time and zero nodes.
    void Start(std::size_t file, const std::string& name) {
        if (!line_.shown()) {
            return;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        running_[file] = Running{name, Clock::now(), 0};
    }

    // From the counting thread, every thousand nodes or so.
    void Nodes(std::size_t file, std::int64_t nodes) {
        // The same early return keeps this frequent call cheap when nothing is shown.
        if (!line_.shown()) {
            return;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        running_[file].nodes = nodes;
        const Clock::time_point now = Clock::now();
        // Redraws are limited to one per 100 ms. drawn_ starts at the clock's epoch, so the first
        // call is not held back.
        if (now - drawn_ < std::chrono::milliseconds(100)) {
            return;
        }
        // oldest falls to the earliest start among the running counts, and all sums their nodes.
        // For example, counts started 2.4 s and 0.3 s ago show "2 s" and the total of both node
        // counts.
        Clock::time_point oldest = now;
        std::int64_t all = 0;
        for (const auto& [index, count] : running_) {
            oldest = std::min(oldest, count.start);
            all += count.nodes;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - oldest);
        // Under a second nothing is drawn and drawn_ stays as it was, so the very next call may
        // draw.
        if (seconds.count() < 1) {
            return;
        }
        drawn_ = now;
        // A single running file is named. Several running files are shown by number, such as
        // "counting 3 files".
        const std::string what = running_.size() == 1
                                     ? "counting '" + running_.begin()->second.name + "'"
                                     : "counting " + std::to_string(running_.size()) + " files";
        line_.Show("tallix-cli check: " + what + ": " + std::to_string(all) + " nodes, " +
                   std::to_string(seconds.count()) + " s");
    }

    // Only the removal of the last running count clears the line. While others still run, the line
    // keeps its last text until a later redraw.
    void Finish(std::size_t file) {
        if (!line_.shown()) {
            return;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        running_.erase(file);
        if (running_.empty()) {
            line_.Clear();
        }
    }

  private:
    struct Running {
        std::string name;
        Clock::time_point start;
        std::int64_t nodes = 0;
    };
    StatusLine& line_;
    // mutex_ guards running_ and drawn_ across Start, Nodes and Finish. running_ is keyed by file
    // index.
    std::mutex mutex_;
    std::map<std::size_t, Running> running_;
    Clock::time_point drawn_{};
};

// Applied to every file's count. limit starts at 2, the least count that separates a unique puzzle
// from one with several solutions. An empty seconds means no time limit.
struct CheckSettings {
    bool nonConsecutive = false;
    int limit = 2;
    std::optional<double> seconds;  // --time-limit
};

// A file that cannot be read returns its unreadable line with false and no warnings, and is never
// counted.
LineOutcome Check(std::size_t index, const std::string& path, const CheckSettings& settings,
                  CountProgress& progress) {
    PuzzleInput input = ReadPuzzleInput(path);
    if (!input.puzzle) {
        return {UnreadableLine(path, input.error), false, {}};
    }
    // The count stops at a signal (the handler's flag, read here) or at the time limit.
    std::atomic<bool> stop{StopRequested().load()};
    // The deadline is taken when this file's count begins, so each file gets the full limit. For
    // example, --time-limit 0.5 gives now plus 500 ms.
    std::optional<Clock::time_point> deadline;
    if (settings.seconds) {
        deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(*settings.seconds));
    }
    CountOptions options;
    options.limit = settings.limit;
    options.nonConsecutive = settings.nonConsecutive;
    // The counter reads the stop flag through this pointer. The flag starts out set if a signal
    // arrived before this file began.
    options.cancel = &stop;
    // The signal flag and the deadline are checked only inside this callback, once per 1024 nodes.
    options.progressInterval = 1024;
    options.progress = [&](std::int64_t nodes) {
        if (StopRequested().load() || (deadline && Clock::now() >= *deadline)) {
            stop = true;
        }
        progress.Nodes(index, nodes);
    };
    // Start and Finish wrap the count, so the status line lists only counts that are running.
    progress.Start(index, path);
    const SolutionCount count = CountSolutions(*input.puzzle, options);
    progress.Finish(index);
    return {CountLine(path, *input.puzzle, count), true, Warnings(path, input.notices)};
}

}  // namespace

int RunCheck(const Arguments& args) {
    // Before anything else: a signal while the arguments are read must not end the process
    // with nothing printed.
    CatchStopSignals();
    QCommandLineParser parser;
    const QCommandLineOption limitOption(QStringLiteral("limit"), QString(), QStringLiteral("N"));
    const QCommandLineOption timeLimitOption(QStringLiteral("time-limit"), QString(),
                                             QStringLiteral("SECONDS"));
    parser.addOptions({limitOption, timeLimitOption});
    CheckSettings settings;
    const auto readOwnOptions = [&](const QCommandLineParser& parsed, std::string& reason) {
        // The limit stays 2 when --limit is absent. A given value is capped at kMostLimit (1e9),
        // so the cast to int below keeps it intact.
        std::size_t limit = 2;
        if (!ReadCountOption(parsed, limitOption, "--limit", kMostLimit, limit, reason)) {
            return false;
        }
        settings.limit = static_cast<int>(limit);
        // A time limit of kMostSeconds (1e7 s) or more leaves settings.seconds empty, which means
        // no limit.
        return ReadTimeLimitOption(parsed, timeLimitOption, settings.seconds, reason);
    };
    BatchArguments batch;
    if (const std::optional<int> answered =
            ParseBatchCommand(parser, "check", args, CheckUsage(), readOwnOptions, batch)) {
        // A signal that came while the arguments were read replaces the parse answer with the
        // stopped status, even for --help.
        return StopSignal() != 0 ? StoppedStatus() : *answered;
    }
    settings.nonConsecutive = batch.nonConsecutive;
    StatusLine status;
    CountProgress progress(status);
    // Check runs for each file on up to batch.jobs workers, and the lines are printed in the order
    // the files were given.
    const int exitStatus = PrintLinesInOrder(
        "check", batch.files.size(), batch.jobs,
        [&](std::size_t i) { return Check(i, batch.files[i], settings, progress); }, &status);
    // After an interrupt every file has still got its line. The note goes to standard error, and
    // the stopped status, 130 or 143, takes the place of exitStatus even when some file was
    // unreadable.
    if (StopSignal() != 0) {
        std::fprintf(stderr,
                     "tallix-cli check: interrupted by %s: the counts not finished show "
                     "\"complete\":false\n",
                     StopSignal() == SIGINT ? "SIGINT" : "SIGTERM");
        return StoppedStatus();
    }
    return exitStatus;
}

}  // namespace tallix::cli
