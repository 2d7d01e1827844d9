// tallix-cli solve: loads each puzzle as the open command does and analyses it as the
// auto-solve button does; one JSON line per file, in the order given.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/Commands.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleState.h"
#include "solver/AutoSolve.h"

namespace tallix::cli {

namespace {

const char kSolveUsage[] =
    "usage: tallix-cli solve [--nonconsecutive] [-j N] FILE.sum...\n"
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
    "  -j N              analyse N files at a time (default: one per core)\n"
    "\n"
    "Exit status: 0 every file was read, 1 some file was unreadable, 2 bad usage.\n";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tallix-cli solve: %s\n\n%s", message.c_str(), kSolveUsage);
    return 2;
}

bool ParseJobs(const std::string& text, int& jobs) {
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    jobs = std::stoi(text);
    return jobs >= 1;
}

// Length of the valid UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

// A JSON string literal; bytes that are not valid UTF-8 become U+FFFD, so the line stays valid.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
                continue;
            }
            out.append(text, i, length);
            i += length;
            continue;
        }
        ++i;
    }
    return out + "\"";
}

// The row as the board notation: '#', a digit, or '.' and the candidates left.
std::string BoardRow(const PuzzleState& state, int y) {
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
    return row;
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

int Stars(int trialRounds) {
    return std::min(5, trialRounds / 6 + 1);
}

std::string AnalysisLine(const std::string& path, const PuzzleState& state) {
    std::string line = "{\"file\":" + JsonString(path);
    line += ",\"status\":" + std::to_string(state.status);
    line += ",\"verdict\":\"" + std::string(Verdict(state.status)) + "\"";
    if (state.status == 7) {
        line += ",\"stars\":" + std::to_string(Stars(state.trialRounds));
    }
    line += ",\"trialRounds\":" + std::to_string(state.trialRounds);
    line += ",\"errorColumn\":" + std::to_string(state.errorColumn);
    line += ",\"errorRow\":" + std::to_string(state.errorRow);
    line += ",\"errorKind\":" + std::to_string(state.errorKind);
    line += ",\"emptyCount\":" + std::to_string(state.emptyCount);
    line += ",\"width\":" + std::to_string(state.width);
    line += ",\"height\":" + std::to_string(state.height);
    line += ",\"board\":[";
    for (int y = 0; y < state.height && y < kGridRows; ++y) {
        line += (y > 0 ? "," : "") + JsonString(BoardRow(state, y));
    }
    return line + "]}";
}

std::string UnreadableLine(const std::string& path, const std::string& error) {
    return "{\"file\":" + JsonString(path) +
           ",\"status\":3,\"verdict\":\"unreadable\",\"error\":" + JsonString(error) + "}";
}

struct Outcome {
    std::string line;
    bool readable = false;
    bool done = false;
};

void Analyse(const std::string& path, bool nonConsecutive, Outcome& outcome) {
    auto state = std::make_unique<PuzzleState>();
    const FileResult read = LoadPuzzle(*state, path);
    if (!read.ok) {
        outcome.line =
            UnreadableLine(path, read.error.empty() ? "cannot read the file" : read.error);
        return;
    }
    // What the auto-solve button does: the waiting message, then the analysis.
    state->nonConsecutive = nonConsecutive ? 1 : 0;
    AnalyseAsAutoSolveButton(*state);
    outcome.readable = true;
    outcome.line = AnalysisLine(path, *state);
}

}  // namespace

int RunSolve(const Arguments& args) {
    if (WantsHelp(args)) {
        std::fputs(kSolveUsage, stdout);
        return 0;
    }
    bool nonConsecutive = false;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--nonconsecutive") {
            nonConsecutive = true;
        } else if (arg == "-j" || arg == "--jobs") {
            if (i + 1 >= args.size() || !ParseJobs(args[i + 1], jobs)) {
                return UsageError(arg + " needs a number of at least 1");
            }
            ++i;
        } else if (arg.rfind("-j", 0) == 0) {
            if (!ParseJobs(arg.substr(2), jobs)) {
                return UsageError("-j needs a number of at least 1");
            }
        } else {
            return UsageError("unknown option '" + arg + "'");
        }
    }
    if (files.empty()) {
        return UsageError("no puzzle file");
    }

    std::vector<Outcome> outcomes(files.size());
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            Outcome outcome;
            Analyse(files[i], nonConsecutive, outcome);
            {
                std::lock_guard<std::mutex> lock(mutex);
                outcomes[i] = std::move(outcome);
                outcomes[i].done = true;
            }
            ready.notify_all();
        }
    };
    const int workers = static_cast<int>(std::min<std::size_t>(jobs, files.size()));
    std::vector<std::thread> threads;
    try {
        for (int i = 0; i < workers; ++i) {
            threads.emplace_back(work);
        }
    } catch (const std::system_error&) {
        if (threads.empty()) {
            work();  // no thread to be had: analyse them all here
        }
    }
    bool allRead = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return outcomes[i].done; });
        const std::string line = std::move(outcomes[i].line);
        allRead = allRead && outcomes[i].readable;
        lock.unlock();
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return allRead ? 0 : 1;
}

}  // namespace tallix::cli
