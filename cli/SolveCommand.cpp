// tallix-cli solve: loads each puzzle as the open command does and analyses it as the
// auto-solve button does; one JSON line per file, in the order given.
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
#include "model/board/StatusText.h"
#include "solver/score/DifficultyScore.h"

namespace tallix::cli {

namespace {

const char kSolveUsageHead[] =
    "usage: tallix-cli solve [--nonconsecutive] [-j N] [--] FILE...\n"
    "\n"
    "Analyses each puzzle from its clues and prints one JSON object per file, on one line,\n"
    "in the order given:\n"
    "  {\"file\":..., \"status\":7, \"verdict\":\"solved\", \"stars\":2, \"trialRounds\":7,\n"
    "   \"errorColumn\":0, \"errorRow\":0, \"errorKind\":0, \"emptyCount\":0,\n"
    "   \"width\":10, \"height\":10, \"board\":[...], \"score\":23.5}\n"
    "verdict: solved (status 7, with stars and score), contradiction (1), unsolved (2), or\n"
    "unreadable (3: then only file, status, verdict and error). board: one string per row,\n"
    "cells separated by a space: '#' black, a digit, or '.' followed by the candidates left.\n"
    "score: the finer difficulty, from 0 (the combination table alone) to about 100 for the\n"
    "hardest published puzzles, open above; one decimal.\n"
    "\n";

const char kSolveUsageTail[] =
    "\n"
    "  --nonconsecutive  side-by-side digits may not differ by one\n"
    "  -j N              analyse N files at a time (default: one per core; at most one per\n"
    "                    file and 64)\n"
    "\n"
    "Exit status: 0 every file was read, 1 some file was unreadable or standard output could\n"
    "not be written, 2 bad usage.\n";

const char* SolveUsage() {
    static const std::string usage = std::string(kSolveUsageHead) + kInputsHelp + kSolveUsageTail;
    return usage.c_str();
}

const char* Verdict(Status status) {
    switch (status) {
        case Status::Solved:
            return "solved";
        case Status::Contradiction:
            return "contradiction";
        case Status::Unreadable:
            return "unreadable";
        default:
            return "unsolved";
    }
}

std::string AnalysisLine(const std::string& path, const Puzzle& state, const Analysis& analysis,
                         const DifficultyScore* score) {
    JsonLine line;
    line.Add("file", Utf8Value(path)).Add("status", static_cast<int>(state.status));
    line.Add("verdict", QString::fromLatin1(Verdict(state.status)));
    if (state.status == Status::Solved) {
        line.Add("stars", StarCount(analysis.trialRounds));
    }
    line.Add("trialRounds", analysis.trialRounds)
        .Add("errorColumn", analysis.errorColumn)
        .Add("errorRow", analysis.errorRow)
        .Add("errorKind", analysis.errorKind)
        .Add("emptyCount", analysis.emptyCount)
        .Add("width", state.width)
        .Add("height", state.height);
    line.Add("board", BoardRows(state));
    if (score != nullptr) {
        line.AddNumber("score", Fixed(score->score, 1));
    }
    return line.text();
}

std::string UnreadableLine(const std::string& path, const std::string& error) {
    return JsonLine()
        .Add("file", Utf8Value(path))
        .Add("status", static_cast<int>(Status::Unreadable))
        .Add("verdict", QStringLiteral("unreadable"))
        .Add("error", Utf8Value(error))
        .text();
}

LineOutcome Analyse(const std::string& path, bool nonConsecutive) {
    PuzzleInput input = ReadPuzzleInput(path);
    if (!input.state) {
        return {UnreadableLine(path, input.error), false, {}};
    }
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    // The auto-solve button's analysis, counted for the score on the way.
    const DifficultyScore score = AnalyseAndScore(*input.state, analysis);
    const bool scored = input.state->status == Status::Solved;
    return {AnalysisLine(path, *input.state, analysis, scored ? &score : nullptr), true,
            Warnings(path, input.notices)};
}

}  // namespace

int RunSolve(const Arguments& args) {
    QCommandLineParser parser;
    const QCommandLineOption nonConsecutiveOption(QStringLiteral("nonconsecutive"));
    const QCommandLineOption jobsOption(QStringList{QStringLiteral("j"), QStringLiteral("jobs")},
                                        QString(), QStringLiteral("N"));
    parser.addOptions({nonConsecutiveOption, jobsOption});
    if (const std::optional<int> answered =
            ParseOrAnswer(parser, "solve", args, SolveUsage(), true)) {
        return *answered;
    }
    std::string reason;
    std::size_t jobs = DefaultJobs();
    if (!ReadCountOption(parser, jobsOption, "-j", kMostJobs, jobs, reason)) {
        return UsageError("solve", reason, SolveUsage());
    }
    const std::vector<std::string> files = PositionalBytes(parser);
    if (files.empty()) {
        return UsageError("solve", "no puzzle file", SolveUsage());
    }
    const bool nonConsecutive = parser.isSet(nonConsecutiveOption);
    return PrintLinesInOrder("solve", files.size(), jobs,
                             [&](std::size_t i) { return Analyse(files[i], nonConsecutive); });
}

}  // namespace tallix::cli
