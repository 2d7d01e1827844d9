// tallix-cli convert: a puzzle between the .sum file and the formats other tools use, or drawn
// as a board image.
#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DrawingModule.h"
#include "cli/OutputName.h"
#include "cli/PuzzleInput.h"
#include "draw/BoardImage.h"
#include "model/exchange/ExchangeImport.h"
#include "model/files/SavedByEditor.h"
#include "model/files/SumFile.h"
#include "platform/files/SafeWrite.h"

namespace tallix::cli {

namespace {

// Converts one puzzle from IN to OUT. RunConvert first settles every piece of usage: the kinds
// named by --from and --to, the image cell size, the output kind (from --to, from '-' or from
// OUT's ending), and the refusal of an OUT whose name says another kind. Only then does it read IN
// through ReadPuzzleInput, print the import's warnings, turn the puzzle into bytes with
// OutputBytes, and send them to standard output or through WriteFileSafely. Because of that order,
// bad usage never reads IN or writes OUT. The drawing module is loaded only when PNG or SVG is
// asked for.
const char kConvertUsage[] =
    "usage: tallix-cli convert [--from KIND] [--to KIND] [--cell PX] [--no-digits] [--] IN OUT\n"
    "\n"
    "Converts a puzzle between formats, or draws it as an image of the board alone.\n"
    "IN is a .sum file, a puzz.link URL (the argument itself, or a .url file), a pzprv3 file\n"
    "or a grid text file (a .txt file is read as pzprv3 when it starts with \"pzprv3\", else\n"
    "as grid text). OUT is a .sum, .url, .png or .svg file, a .txt file with --to pzprv3 or\n"
    "--to grid, or '-' for standard output (the URL unless --to says otherwise). An OUT named\n"
    "as another kind of file than the one written (.jpg, or a.png with --to svg) is refused.\n"
    "KIND is sum, url, pzprv3, grid, png or svg (png and svg for OUT only).\n"
    "\n"
    "  --from KIND   read IN as KIND, whatever its name\n"
    "  --to KIND     write OUT as KIND, whatever its name\n"
    "  --cell PX     pixels per cell of an image (8..200, default 40)\n"
    "  --no-digits   leave the digits in the white cells out of an image\n"
    "\n"
    "What the import changed (turned, placed in a corner, a run without a clue) is written to\n"
    "standard error as a warning. A URL leaves out the digits in the white cells.\n"
    "Exit status: 0 written, 1 IN could not be read or OUT not written, 2 bad usage.\n";

bool IsImage(PuzzleKind kind) {
    return kind == PuzzleKind::Png || kind == PuzzleKind::Svg;
}

// What a file of the kind is, as NamedFileKind names it; the text formats have no ending of
// their own ("" for them: a .txt file may hold either).
std::string KindHolds(PuzzleKind kind) {
    // Returns the name that MisnamedOutput is given, which also ends the message for a misnamed
    // OUT. For pzprv3 and grid it is a plain description rather than a file kind. The final return
    // is reached only by a value outside the listed kinds.
    switch (kind) {
        case PuzzleKind::Sum:
            return kSumFile;
        case PuzzleKind::Url:
            return kUrlFile;
        case PuzzleKind::Png:
            return kPngImage;
        case PuzzleKind::Svg:
            return kSvgImage;
        case PuzzleKind::Pzprv3:
            return "pzprv3 text";
        case PuzzleKind::Grid:
            return "grid text";
    }
    return "";
}

// Returns empty when the option is not given (problem is left untouched) or when it names no kind
// (problem is set). --from and --to write into the same problem, so when both are wrong the --to
// message is the one kept. For example, '--to jpg' gives "--to 'jpg' is none of sum, url, pzprv3,
// grid, png, svg".
std::optional<PuzzleKind> OptionKind(const QCommandLineParser& parser,
                                     const QCommandLineOption& option, std::string& problem) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    const std::string name = Bytes(parser.value(option));
    const std::optional<PuzzleKind> kind = ParseKind(name);
    if (!kind) {
        problem = "--" + Bytes(option.names().first()) + " '" + name +
                  "' is none of sum, url, pzprv3, grid, png, svg";
    }
    return kind;
}

// The bytes of the puzzle in the output's kind; empty when an image could not be made (error
// says why when the drawing module is missing).
QByteArray OutputBytes(Puzzle& puzzle, PuzzleKind kind, const BoardImageOptions& image,
                       std::string& error) {
    switch (kind) {
        case PuzzleKind::Sum: {
            // AsSavedByEditor changes the puzzle itself before its bytes are taken. RunConvert
            // does not use the puzzle again afterwards.
            AsSavedByEditor(puzzle);
            const std::string bytes = SumFileBytes(puzzle);
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
        case PuzzleKind::Url:
        case PuzzleKind::Pzprv3:
        case PuzzleKind::Grid: {
            const ExchangeFormat format = kind == PuzzleKind::Url ? ExchangeFormat::kPuzzLinkUrl
                                          : kind == PuzzleKind::Pzprv3 ? ExchangeFormat::kPzprv3
                                                                       : ExchangeFormat::kGridText;
            std::string text = ExportExchangeText(puzzle, format);
            // A missing final newline is added, so the text formats never give empty bytes: an
            // empty export becomes "\n". RunConvert's empty-bytes check therefore fires only for
            // images.
            if (text.empty() || text.back() != '\n') {
                text += '\n';
            }
            return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        }
        case PuzzleKind::Png:
        case PuzzleKind::Svg: {
            // LoadDrawingModule tries the load once per process and repeats the first failure's
            // reason on later calls. On failure, error holds that reason, and the empty result
            // makes RunConvert stop with status 1.
            const DrawingModule* drawing = LoadDrawingModule(error);
            if (drawing == nullptr) {
                return {};
            }
            return kind == PuzzleKind::Png ? drawing->boardPng(puzzle, image)
                                           : drawing->boardSvg(puzzle, image);
        }
    }
    return {};
}

bool WriteStandardOutput(const QByteArray& bytes, std::string& error) {
    // errno is cleared first, so a failed fwrite or fflush that sets no errno is not reported with
    // an older, unrelated value; EIO is named instead.
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
        error = "cannot write 'standard output': " +
                std::string(std::strerror(errno != 0 ? errno : EIO));
        return false;
    }
    return true;
}

}  // namespace

int RunConvert(const Arguments& args) {
    QCommandLineParser parser;
    const QCommandLineOption fromOption(QStringLiteral("from"), QString(), QStringLiteral("KIND"));
    const QCommandLineOption toOption(QStringLiteral("to"), QString(), QStringLiteral("KIND"));
    const QCommandLineOption cellOption(QStringLiteral("cell"), QString(), QStringLiteral("PX"));
    const QCommandLineOption noDigitsOption(QStringLiteral("no-digits"));
    parser.addOptions({fromOption, toOption, cellOption, noDigitsOption});
    // Returns 2 on bad usage or 0 after --help, before any option below is looked at.
    if (const std::optional<int> answered = ParseOrAnswer(parser, "convert", args, kConvertUsage)) {
        return *answered;
    }
    std::string problem;
    const std::optional<PuzzleKind> from = OptionKind(parser, fromOption, problem);
    const std::optional<PuzzleKind> givenTo = OptionKind(parser, toOption, problem);
    if (!problem.empty()) {
        return UsageError("convert", problem, kConvertUsage);
    }
    // Only --from is checked here. An image named by IN's own ending is refused further down, once
    // the output side has been settled.
    if (from && IsImage(*from)) {
        return UsageError("convert", "--from: images are written, not read", kConvertUsage);
    }
    BoardImageOptions image;
    image.digits = !parser.isSet(noDigitsOption);
    if (parser.isSet(cellOption)) {
        const std::string text = Bytes(parser.value(cellOption));
        std::size_t cell = 0;
        // most is kMaxImageCell + 1, so any larger number is capped just above the range and fails
        // the bound check instead of passing as the top value. For example, "500" becomes 201 and
        // is refused; "0" fails ParseAtLeastOne itself.
        if (!ParseAtLeastOne(text, kMaxImageCell + 1, cell) || cell < kMinImageCell ||
            cell > kMaxImageCell) {
            return UsageError("convert",
                              "--cell needs a whole number from 8 to 200, not '" + text + "'",
                              kConvertUsage);
        }
        image.cellSize = static_cast<int>(cell);
    }
    const std::vector<std::string> files = PositionalBytes(parser);
    if (files.size() != 2) {
        return UsageError("convert", "expected IN and OUT", kConvertUsage);
    }
    const std::string& in = files[0];
    const std::string& out = files[1];
    const bool toStandardOutput = out == "-";
    // An explicit --to wins. Otherwise '-' means the URL, and any other OUT is judged by its
    // ending.
    std::optional<PuzzleKind> to = givenTo;
    if (!to) {
        to = toStandardOutput ? std::optional<PuzzleKind>(PuzzleKind::Url) : KindFromExtension(out);
    }
    // No writable kind was found, but NamedFileKind still recognises the name as some file (such
    // as .jpg). The message therefore says it is misnamed rather than of an unknown kind.
    if (!to && !NamedFileKind(out).empty()) {
        return UsageError("convert",
                          MisnamedOutput(out, "") + ": convert writes images as PNG or SVG",
                          kConvertUsage);
    }
    if (!to) {
        return UsageError("convert",
                          "cannot tell the kind of '" + out + "' from its name: give --to KIND",
                          kConvertUsage);
    }
    // Catches a name that says one kind while --to writes another, such as a.png with --to svg.
    // Standard output has no name to check.
    if (!toStandardOutput && !MisnamedOutput(out, KindHolds(*to)).empty()) {
        return UsageError("convert",
                          MisnamedOutput(out, KindHolds(*to)) + ": --to " +
                              Bytes(parser.value(toOption)) + " writes " + KindHolds(*to),
                          kConvertUsage);
    }
    // With no --from, an IN ending in .png or .svg is refused before anything is read. An argument
    // that looks like a URL is not judged by its ending.
    if (!from && !LooksLikeUrl(in) && KindFromExtension(in) && IsImage(*KindFromExtension(in))) {
        return UsageError("convert", "cannot read '" + in + "': images are written, not read",
                          kConvertUsage);
    }

    PuzzleInput input = ReadPuzzleInput(in, from);
    if (!input.puzzle) {
        return Failure("convert", input.error);
    }
    // The import's notices go to standard error, so they never mix with a puzzle written to
    // standard output.
    for (const std::string& warning : Warnings(in, input.notices)) {
        std::fprintf(stderr, "tallix-cli convert: warning: %s\n", warning.c_str());
    }
    std::string error;
    const QByteArray bytes = OutputBytes(*input.puzzle, *to, image, error);
    // An empty result with no error means the module loaded but the drawing gave nothing back.
    if (bytes.isEmpty()) {
        return Failure("convert", error.empty()
                                      ? "cannot write '" + out + "': the image could not be made"
                                      : error);
    }
    // Standard output is written as is, with no safe-write step; a named OUT goes through
    // WriteFileSafely, which fills error on failure.
    const bool written =
        toStandardOutput
            ? WriteStandardOutput(bytes, error)
            : files::WriteFileSafely(out, std::string_view(bytes.constData(), bytes.size()), error);
    return written ? 0 : Failure("convert", error);
}

}  // namespace tallix::cli
