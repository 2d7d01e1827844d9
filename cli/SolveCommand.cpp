// tallix-cli solve: loads each puzzle as the open command does and analyses it as the
// auto-solve button does; one JSON line per file, in the order given.
#include <QCommandLineParser>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchCommand.h"
#include "cli/BoardNotation.h"
#include "cli/Commands.h"
#include "cli/JsonLine.h"
#include "cli/LinesInOrder.h"
#include "cli/PuzzleInput.h"
#include "model/board/Puzzle.h"
#include "model/board/StatusText.h"
#include "solver/score/DifficultyScore.h"

namespace tallix::cli {

namespace {

// Only the head of the help text; BatchUsage adds the part shared by the batch commands.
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

// Built once on the first call; the static string keeps the returned pointer valid for the rest of
// the process.
const char* SolveUsage() {
    static const std::string usage = BatchUsage(kSolveUsageHead, "", "analyse");
    return usage.c_str();
}

// Every status other than the three named here reads as unsolved.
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

// Builds one JSON object in a fixed key order. stars appears only for a solved puzzle, and score
// only when a score is passed, which Analyse does just for solved puzzles; the score has one
// decimal.
std::string AnalysisLine(const std::string& path, const Puzzle& puzzle, const Analysis& analysis,
                         const DifficultyScore* score) {
    JsonLine line;
    line.Add("file", Utf8Value(path)).Add("status", static_cast<int>(puzzle.status));
    line.Add("verdict", QString::fromLatin1(Verdict(puzzle.status)));
    if (puzzle.status == Status::Solved) {
        line.Add("stars", StarCount(analysis.trialRounds));
    }
    line.Add("trialRounds", analysis.trialRounds)
        .Add("errorColumn", analysis.errorColumn)
        .Add("errorRow", analysis.errorRow)
        .Add("errorKind", analysis.errorKind)
        .Add("emptyCount", analysis.emptyCount)
        .Add("width", puzzle.width)
        .Add("height", puzzle.height);
    line.Add("board", BoardRows(puzzle));
    if (score != nullptr) {
        line.AddNumber("score", Fixed(score->score, 1));
    }
    return line.text();
}

// The input kind is found from the path alone, as no --from exists for solve. An unreadable input
// gives the short unreadable line with false as the outcome's second member; a readable one gives
// the full line, true, and the import's notices as warnings naming the file.
LineOutcome Analyse(const std::string& path, bool nonConsecutive) {
    PuzzleInput input = ReadPuzzleInput(path);
    if (!input.puzzle) {
        return {UnreadableLine(path, input.error), false, {}};
    }
    Analysis analysis;
    analysis.nonConsecutive = nonConsecutive;
    // The auto-solve button's analysis, counted for the score on the way.
    const DifficultyScore score = AnalyseAndScore(*input.puzzle, analysis);
    // The score is counted for every analysis but reported only when the analysis ended solved.
    const bool scored = input.puzzle->status == Status::Solved;
    return {AnalysisLine(path, *input.puzzle, analysis, scored ? &score : nullptr), true,
            Warnings(path, input.notices)};
}

}  // namespace

// solve adds no options of its own beyond the shared batch ones, so its option check always
// succeeds.
int RunSolve(const Arguments& args) {
    QCommandLineParser parser;
    BatchArguments batch;
    const auto noOwnOptions = [](const QCommandLineParser&, std::string&) { return true; };
    if (const std::optional<int> answered =
            ParseBatchCommand(parser, "solve", args, SolveUsage(), noOwnOptions, batch)) {
        return *answered;
    }
    // Analyse runs once per file index, with batch.jobs as the job count, and the lines come out
    // in the files' order.
    return PrintLinesInOrder("solve", batch.files.size(), batch.jobs, [&](std::size_t i) {
        return Analyse(batch.files[i], batch.nonConsecutive);
    });
}

}  // namespace tallix::cli
