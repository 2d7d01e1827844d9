// tallix-cli generate: new puzzles with exactly one solution, of a size and a difficulty, each
// reproducible from its seed.
#include <fcntl.h>
#include <sys/stat.h>

#include <QCommandLineParser>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JsonLine.h"
#include "cli/LinesInOrder.h"
#include "cli/PuzzleInput.h"
#include "generator/UniquePuzzle.h"
#include "model/files/SavedByEditor.h"
#include "model/files/SumFile.h"
#include "platform/files/SafeWrite.h"

namespace tallix::cli {

namespace {

// Makes one or more puzzles in two stages. ReadGenerateJob parses and checks every option, reads
// the pattern, and prepares the output place into a GenerateJob. RunGenerateJob then calls
// GenerateUniquePuzzle once per seed, writes each made puzzle as a .sum file, and prints one JSON
// line for it. Seeds advance together with the loop index (S, S+1, ...), so each file's name
// follows from its seed. Per puzzle, a Deadline thread sets the flag handed to the generator, and
// the generator's progress callback redraws one StatusLine shared across all puzzles.
const char kGenerateUsage[] =
    "usage: tallix-cli generate [--width W] [--height H | --pattern FILE.sum]\n"
    "                           [--stars N | --score A-B] [--nonconsecutive] [--seed S]\n"
    "                           [--count N] [--tries N] [--time-limit SECONDS] [--]\n"
    "                           OUTDIR|OUT.sum\n"
    "\n"
    "Makes new puzzles with exactly one solution that the analyser solves, and writes each\n"
    "as a .sum file in answer start mode: OUT.sum for one puzzle, else OUTDIR/puzzle-SEED.sum\n"
    "(OUTDIR is made when missing). Prints one JSON object per puzzle, on one line:\n"
    "  {\"file\":..., \"seed\":42, \"stars\":2, \"score\":23.5, \"seconds\":0.081}\n"
    "The same seed and options give the same file.\n"
    "\n"
    "  --width W, --height H  size including the clue border (W 5..25, H 5..35; 12 x 12)\n"
    "  --pattern FILE.sum     clues for this puzzle's black cells: they stay where they are,\n"
    "                         its clues stay as given, and the rest are filled; a pattern no\n"
    "                         clues can make a puzzle of is named with the place and why\n"
    "  --stars N              the analyser's stars wanted, 1..5 (default: any)\n"
    "  --score A-B            the difficulty score wanted, A <= score <= B (e.g. 20-40)\n"
    "  --nonconsecutive       side-by-side digits may not differ by one\n"
    "  --seed S               the first puzzle's seed, 0..18446744073709551615 (default:\n"
    "                         a random one); the next puzzles take S+1, S+2, ...\n"
    "  --count N              make N puzzles, 1..100000 (default 1; more than one needs\n"
    "                         OUTDIR)\n"
    "  --tries N              tries per puzzle before giving up, 1..100000 (default 300)\n"
    "  --time-limit SECONDS   give up a puzzle after SECONDS (such as 60 or 0.5)\n"
    "\n"
    "When standard error is a terminal, a puzzle that takes longer than a second shows its\n"
    "tries there on one line, cleared when it ends.\n"
    "\n"
    "Exit status: 0 every puzzle was made and written, 1 some puzzle missed its target in\n"
    "its tries or could not be written, 2 bad usage.\n";

// All usage errors of this command go through here, so each one prints the same usage text and
// returns 2.
int Usage(const std::string& message) {
    return UsageError("generate", message, kGenerateUsage);
}

// An argument as a message quotes it: a long one by its start and its length.
std::string Shown(const std::string& argument) {
    // A long argument is cut so that a message stays readable. For example, a 30-byte argument
    // shows its first 24 bytes followed by "... (30 bytes)".
    constexpr std::size_t kShown = 24;
    if (argument.size() <= kShown) {
        return argument;
    }
    return argument.substr(0, kShown) + "... (" + std::to_string(argument.size()) + " bytes)";
}

bool ParseWhole(const std::string& text, std::uint64_t& value) {
    // Twenty digits is the most UINT64_MAX needs, so a longer text is refused before any
    // arithmetic, even if it has leading zeros.
    if (text.empty() || text.size() > 20) {
        return false;
    }
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Checks before multiplying so the value never wraps. For example, "18446744073709551616"
        // fails at its last digit, where the value so far, 1844674407370955161, exceeds
        // (UINT64_MAX - 6) / 10.
        if (value > (UINT64_MAX - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    return true;
}

// "A-B" with decimal numbers, such as "20-40" or "12.5-30".
bool ParseScoreRange(const std::string& text, double& low, double& high) {
    const std::size_t dash = text.find('-');
    // The split is at the first dash, so a range with a negative low end such as "-5-10" is
    // refused (the dash is at 0). Negative numbers cannot be given.
    if (dash == std::string::npos || dash == 0) {
        return false;
    }
    const auto number = [](const std::string& part, double& value) {
        // Only digits and dots are allowed, and strtod must consume the whole part. So "1.2.3" is
        // refused because parsing stops at its second dot. A part longer than 12 characters is
        // also refused.
        if (part.empty() || part.size() > 12 ||
            part.find_first_not_of("0123456789.") != std::string::npos) {
            return false;
        }
        char* end = nullptr;
        value = std::strtod(part.c_str(), &end);
        return end == part.c_str() + part.size();
    };
    // Both ends must parse and low must not exceed high, so "40-20" is refused. Equal ends such as
    // "30-30" ask for one exact score.
    return number(text.substr(0, dash), low) && number(text.substr(dash + 1), high) && low <= high;
}

bool EndsWithSum(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    // The ending is lowercased with ASCII only, so "A.SUM" counts as one .sum file, while a name
    // such as "x.sum/" does not.
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return end == ".sum";
}

// The folder for the puzzles, made when missing.
bool EnsureFolder(const std::string& folder, std::string& error) {
    struct stat info {};
    // An existing folder is used as it is. An existing file of any other kind is refused with a
    // hint, because a name without .sum is always taken as OUTDIR.
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return true;
        }
        error =
            "cannot write into '" + folder + "': not a folder (name a .sum file for one puzzle)";
        return false;
    }
    // mkdir makes only the last level, so a missing parent fails here with strerror's reason. The
    // process umask still trims the 0777 mode.
    if (::mkdir(folder.c_str(), 0777) != 0) {
        error = "cannot make the folder '" + folder + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string OutputLine(const std::string& file, std::uint64_t seed, const GeneratedPuzzle& made) {
    // Seed and score go in as raw JSON numbers: the seed as its full decimal, the score with one
    // decimal and the seconds with three, matching the usage example.
    return JsonLine()
        .Add("file", Utf8Value(file))
        .AddNumber("seed", std::to_string(seed))
        .Add("stars", made.stars)
        .AddNumber("score", Fixed(made.score, 1))
        .AddNumber("seconds", Fixed(made.seconds, 3))
        .text();
}

using Clock = std::chrono::steady_clock;

// Sets the flag once the seconds have passed (never without them), unless destroyed first.
class Deadline {
  public:
    // Without a limit no thread is started, so the destructor finds nothing joinable and the flag
    // is never set.
    Deadline(std::optional<double> seconds, std::atomic<bool>& flag) {
        if (!seconds) {
            return;
        }
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(*seconds));
        // The lambda captures this, which is why copying is deleted below. The flag must outlive
        // the Deadline object.
        watcher_ = std::thread([this, end, &flag] {
            std::unique_lock<std::mutex> lock(mutex_);
            // wait_until with a predicate returns false only if the end passed while done_ was
            // still false. Only then is the flag set, so a puzzle that finishes in time never sees
            // it.
            if (!woken_.wait_until(lock, end, [this] { return done_; })) {
                flag = true;
            }
        });
    }
    // Sets done_ under the lock, wakes the watcher and joins it. After destruction, the flag can
    // no longer change.
    ~Deadline() {
        if (!watcher_.joinable()) {
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        woken_.notify_one();
        watcher_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::thread watcher_;
};

// The tries of the puzzle being made, on the status line once it has run for a second.
void ShowProgress(StatusLine& line, std::uint64_t seed, const GeneratorProgress& progress,
                  Clock::time_point& drawn) {
    const Clock::time_point now = Clock::now();
    // Draws only when the status line is shown, the puzzle has run for at least one second, and at
    // least 100 ms have passed since the last draw. drawn starts at the clock's zero, so the first
    // qualifying call always draws.
    if (!line.shown() || progress.seconds < 1 || now - drawn < std::chrono::milliseconds(100)) {
        return;
    }
    drawn = now;
    // Seconds are cut to whole numbers, so 2.7 s shows as "2 s".
    line.Show("tallix-cli generate: seed " + std::to_string(seed) + ": try " +
              std::to_string(progress.tries) + " of " + std::to_string(progress.maxTries) + ", " +
              std::to_string(progress.repairs) + " repairs, " +
              std::to_string(static_cast<long long>(progress.seconds)) + " s");
}

// Why a puzzle was not made, for its seed's line on standard error.
std::string MissText(const GeneratorRequest& request, const GeneratedPuzzle& made, bool timeUp) {
    // The checks run in a fixed order: a passed time limit is reported first even when the
    // generator also gave an error. Then comes any other outcome's own error, then a pattern
    // problem, and finally the plain count, where tries(1) reads "1 try".
    const auto tries = [](int n) { return std::to_string(n) + (n == 1 ? " try" : " tries"); };
    if (timeUp) {
        return "no puzzle met the target within the time limit (" + tries(made.tries) + ")";
    }
    if (made.outcome != GeneratorOutcome::kOutOfTries) {
        return made.error;
    }
    if (request.pattern && !made.patternProblem.ok()) {
        return PatternProblemText(made.patternProblem);
    }
    return "no puzzle met the target in " + tries(request.maxTries);
}

bool PrintLine(const std::string& line) {
    const std::string text = line + "\n";
    // A short write or a failed flush counts as failure, which makes RunGenerateJob stop at once.
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

// A whole number within lowest..highest, read from an option's text; the message names the
// option and the bound it missed.
std::string ReadBoundedNumber(const std::string& option, const std::string& given, int lowest,
                              int highest, int& result) {
    std::uint64_t value = 0;
    // Non-digits, including a sign or an empty text, get their own message before the range is
    // considered.
    const bool digits =
        !given.empty() && given.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        return option + " '" + Shown(given) + "' is not a whole number";
    }
    // A number too large for ParseWhole is reported as above the bound. For example, "--count
    // 99999999999999999999999" gives "must be at most 100000", while "--count 0" gives "must be at
    // least 1, not 0".
    if (!ParseWhole(given, value) || value > static_cast<std::uint64_t>(highest)) {
        return option + " must be at most " + std::to_string(highest) + ", not " + Shown(given);
    }
    if (value < static_cast<std::uint64_t>(lowest)) {
        return option + " must be at least " + std::to_string(lowest) + ", not " + Shown(given);
    }
    // result is written only on success, so a failed option leaves the request's default in place.
    result = static_cast<int>(value);
    return "";
}

// What the command line asks for, read and checked.
struct GenerateJob {
    // Filled from the options. Its seed is set per puzzle in RunGenerateJob.
    GeneratorRequest request;
    int count = 1;
    std::uint64_t firstSeed = 0;
    std::optional<double> timeLimit;
    std::string out;          // OUT.sum or OUTDIR
    bool oneFile = false;     // out is one .sum file
    std::string patternFile;  // the --pattern file, empty without one
};

// Reads the options, the pattern and the output place into job, making OUTDIR when missing.
// Returns the exit status when the command ends here.
std::optional<int> ReadGenerateJob(const Arguments& args, GenerateJob& job) {
    QCommandLineParser parser;
    const QCommandLineOption widthOption(QStringLiteral("width"), QString(), QStringLiteral("W"));
    const QCommandLineOption heightOption(QStringLiteral("height"), QString(), QStringLiteral("H"));
    const QCommandLineOption starsOption(QStringLiteral("stars"), QString(), QStringLiteral("N"));
    const QCommandLineOption scoreOption(QStringLiteral("score"), QString(), QStringLiteral("A-B"));
    const QCommandLineOption nonConsecutiveOption(QStringLiteral("nonconsecutive"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("S"));
    const QCommandLineOption countOption(QStringLiteral("count"), QString(), QStringLiteral("N"));
    const QCommandLineOption triesOption(QStringLiteral("tries"), QString(), QStringLiteral("N"));
    const QCommandLineOption patternOption(QStringLiteral("pattern"), QString(),
                                           QStringLiteral("FILE"));
    const QCommandLineOption timeLimitOption(QStringLiteral("time-limit"), QString(),
                                             QStringLiteral("SECONDS"));
    parser.addOptions({widthOption, heightOption, starsOption, scoreOption, nonConsecutiveOption,
                       seedOption, countOption, triesOption, patternOption, timeLimitOption});
    if (const std::optional<int> answered =
            ParseOrAnswer(parser, "generate", args, kGenerateUsage)) {
        return answered;
    }
    const auto text = [&](const QCommandLineOption& option) { return Bytes(parser.value(option)); };

    GeneratorRequest& request = job.request;
    request.nonConsecutive = parser.isSet(nonConsecutiveOption);
    const struct {
        const QCommandLineOption* option;
        int* value;
        int lowest;
        int highest;
    } numbers[] = {
        {&widthOption, &request.width, kMinWidth, kMaxWidth},
        {&heightOption, &request.height, kMinHeight, kMaxHeight},
        {&starsOption, &request.stars, 1, 5},
        {&triesOption, &request.maxTries, 1, 100000},
        {&countOption, &job.count, 1, 100000},
    };
    for (const auto& number : numbers) {
        if (!parser.isSet(*number.option)) {
            continue;
        }
        const std::string problem =
            ReadBoundedNumber("--" + Bytes(number.option->names().first()), text(*number.option),
                              number.lowest, number.highest, *number.value);
        if (!problem.empty()) {
            return Usage(problem);
        }
    }
    if (parser.isSet(patternOption) && (parser.isSet(widthOption) || parser.isSet(heightOption))) {
        return Usage("--pattern takes the size from its file: leave out --width and --height");
    }
    if (parser.isSet(starsOption) && parser.isSet(scoreOption)) {
        return Usage("--stars and --score exclude each other");
    }
    if (parser.isSet(scoreOption) &&
        !ParseScoreRange(text(scoreOption), request.minScore, request.maxScore)) {
        return Usage("--score '" + text(scoreOption) +
                     "' is no range A-B of numbers with A <= B, such as 20-40");
    }
    std::string reason;
    // Leaves timeLimit empty when the option is absent, so Deadline starts no thread.
    if (!ReadTimeLimitOption(parser, timeLimitOption, job.timeLimit, reason)) {
        return Usage(reason);
    }
    // Any problem GeneratorRequestProblem reports about the combined request is bad usage too.
    const std::string problem = GeneratorRequestProblem(request);
    if (!problem.empty()) {
        return Usage(problem);
    }
    // The random default is overwritten when --seed is given. std::random_device returns an
    // unsigned int, so a default seed is no larger than that type allows.
    job.firstSeed = std::random_device{}();
    if (parser.isSet(seedOption) && !ParseWhole(text(seedOption), job.firstSeed)) {
        return Usage("--seed '" + text(seedOption) + "' is not a whole number of 0.." +
                     std::to_string(UINT64_MAX));
    }
    const std::vector<std::string> outputs = PositionalBytes(parser);
    if (outputs.size() != 1) {
        return Usage("expected one OUTDIR or OUT.sum");
    }
    job.out = outputs.front();
    job.oneFile = EndsWithSum(job.out);
    if (job.oneFile && job.count > 1) {
        return Usage("--count " + std::to_string(job.count) +
                     " needs an OUTDIR, not one .sum file");
    }
    // Checks that descriptor 1 is open before any puzzle is made, so a closed standard output
    // fails with status 1 without making or writing files.
    if (::fcntl(1, F_GETFD) == -1) {
        return Failure("generate",
                       "cannot write 'standard output': " + std::string(std::strerror(errno)));
    }
    if (parser.isSet(patternOption)) {
        job.patternFile = text(patternOption);
        PuzzleInput input = ReadPuzzleInput(job.patternFile);
        if (!input.puzzle) {
            return Failure("generate", input.error);
        }
        // A pattern that can never be filled stops here, before any seed is tried.
        const PatternProblem fault = FindPatternProblem(*input.puzzle);
        if (!fault.ok()) {
            return Failure("generate",
                           "cannot fill '" + job.patternFile + "': " + PatternProblemText(fault));
        }
        request.pattern = std::move(input.puzzle);
    }
    std::string error;
    // The folder is made last, only after every usage check and the pattern have passed, so a
    // refused command leaves no new folder behind.
    if (!job.oneFile && !EnsureFolder(job.out, error)) {
        return Failure("generate", error);
    }
    return std::nullopt;
}

// Makes and writes the puzzles, one seed after another.
int RunGenerateJob(GenerateJob& job) {
    GeneratorRequest& request = job.request;
    const std::string& out = job.out;
    std::uint64_t seed = job.firstSeed;
    std::string error;
    bool allMade = true;
    StatusLine status;
    // seed is unsigned, so from 18446744073709551615 the next seed wraps to 0.
    for (int i = 0; i < job.count; ++i, ++seed) {
        request.seed = seed;
        // A new flag per puzzle, so one puzzle's timeout never cuts the next one short.
        std::atomic<bool> timeUp{false};
        Clock::time_point drawn{};
        GeneratedPuzzle made;
        {
            // The inner scope destroys the Deadline, joining its thread, before timeUp is read and
            // before the status line is cleared.
            const Deadline deadline(job.timeLimit, timeUp);
            made = GenerateUniquePuzzle(request, &timeUp, [&](const GeneratorProgress& progress) {
                ShowProgress(status, seed, progress, drawn);
            });
        }
        status.Clear();
        // What the author's clues decide is the same for every seed: said once, nothing made.
        if (request.pattern && made.outcome == GeneratorOutcome::kRefused) {
            return Failure("generate", "cannot fill '" + job.patternFile + "': " + made.error);
        }
        // A missed puzzle is reported on its seed's line and skipped; the remaining seeds still
        // run, and the command ends with 1.
        if (made.outcome != GeneratorOutcome::kMade || !made.puzzle) {
            std::fprintf(stderr, "tallix-cli generate: seed %s: %s\n", std::to_string(seed).c_str(),
                         MissText(request, made, timeUp.load()).c_str());
            allMade = false;
            continue;
        }
        // For example, OUTDIR "pz" or "pz/" with seed 42 gives "pz/puzzle-42.sum".
        const std::string file = job.oneFile ? out
                                             : out + (out.back() == '/' ? "" : "/") + "puzzle-" +
                                                   std::to_string(seed) + ".sum";
        AsSavedByEditor(*made.puzzle);
        // A file that cannot be written is reported and skipped like a missed puzzle, while a
        // failure on standard output stops everything.
        if (!files::WriteFileSafely(file, SumFileBytes(*made.puzzle), error)) {
            std::fprintf(stderr, "tallix-cli generate: %s\n", error.c_str());
            allMade = false;
            continue;
        }
        if (!PrintLine(OutputLine(file, seed, made))) {
            return Failure("generate", "cannot write 'standard output': " +
                                           std::string(std::strerror(errno != 0 ? errno : EIO)));
        }
    }
    // Returns 1 if any single puzzle was missed or not written, even though the others were
    // written.
    return allMade ? 0 : 1;
}

}  // namespace

int RunGenerate(const Arguments& args) {
    GenerateJob job;
    if (const std::optional<int> ended = ReadGenerateJob(args, job)) {
        return *ended;
    }
    return RunGenerateJob(job);
}

}  // namespace tallix::cli
