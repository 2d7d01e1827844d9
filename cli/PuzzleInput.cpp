/*
 * Turns one command-line input into a puzzle or an error message. The kind is the one given, or
 * else is chosen from whether the argument looks like a URL, ends in .txt or has a known
 * extension, with .sum as the default. .sum files go to LoadPuzzle; URL arguments, .url files and
 * text files go through the exchange importer, whose problems and notices are worded here in the
 * command line's terms. Warnings prefixes each notice with its input's name for standard error.
 */
#include "cli/PuzzleInput.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "model/exchange/ExchangeFile.h"
#include "model/exchange/ExchangeImport.h"
#include "model/exchange/PuzzLinkUrl.h"
#include "model/files/PuzzleFile.h"

namespace tallix::cli {

namespace {

std::string Lower(std::string text) {
    // Each byte goes through unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // True for an empty end too; compare checks the last end.size() bytes.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string FormatName(ExchangeFormat format) {
    switch (format) {
        case ExchangeFormat::kPuzzLinkUrl:
            return "URL";
        case ExchangeFormat::kPzprv3:
            return "pzprv3 file";
        case ExchangeFormat::kGridText:
            return "grid text";
    }
    // Reached only for a value outside the listed formats.
    return "";
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// The problem in the command line's words, with its place.
std::string ProblemText(const ExchangeProblem& p) {
    std::string where = FormatName(p.format);
    if (p.format == ExchangeFormat::kPuzzLinkUrl && p.position > 0) {
        where += " at character " + std::to_string(p.position);
    } else if (p.line > 0) {
        where += " line " + std::to_string(p.line);
        if (p.position > 0) {
            where += ", item " + std::to_string(p.position);
        }
    }
    // kNone, kEmpty, kUnknownFormat, kTooLarge and kTooLong are worded without where.
    switch (p.code) {
        case ExchangeError::kNone:
            return "no problem";
        case ExchangeError::kEmpty:
            return "nothing to read";
        case ExchangeError::kUnknownFormat:
            return "neither a puzz.link URL, a pzprv3 file nor grid text";
        case ExchangeError::kWrongGenre:
            return where + ": a " + Quoted(p.found) + " puzzle, not kakuro";
        case ExchangeError::kBadSize:
            return where + ": size " + Quoted(p.found) + " is not a whole number";
        case ExchangeError::kSizeTooSmall:
            return where + ": size " + p.found +
                   " is too small: a board needs at least one cell inside its clue border";
        case ExchangeError::kSizeTooLarge:
            return where + ": size " + p.found +
                   " is larger than the largest board, 25 x 35 with the clue border (24 x 34 "
                   "inside it), turned or not";
        case ExchangeError::kTooLarge:
            // Here expected and count hold the columns and rows, e.g. 40 and 12 give "a board of
            // 40 x 12 ...".
            return "a board of " + std::to_string(p.expected) + " x " + std::to_string(p.count) +
                   " with the border fits neither as it is nor turned (at most 25 x 35)";
        case ExchangeError::kEndsEarly:
            return where + ": ends before the puzzle is complete";
        case ExchangeError::kUnknownCharacter:
            return where + ": cannot read " + Quoted(p.found);
        case ExchangeError::kClueOutOfRange:
            return where + ": clue " + Quoted(p.found) + " outside 1..45";
        case ExchangeError::kBeyondBoard:
            return where + ": white cells run past the end of the board";
        case ExchangeError::kExtraData:
            return where + ": " + Quoted(p.found) + " after the complete puzzle";
        case ExchangeError::kTokenCount:
            return where + ": " + std::to_string(p.count) + " items where " +
                   std::to_string(p.expected) + " belong";
        case ExchangeError::kWhiteInBorder:
            return where + ": a white cell in the top row or the left column";
        case ExchangeError::kTooLong:
            // expected holds the byte limit here, shown through ByteCountText.
            return "larger than " + files::ByteCountText(static_cast<std::size_t>(p.expected)) +
                   ", the most an input may hold";
        case ExchangeError::kAnswerLineShort:
            return where + ": the answer line ends after " + std::to_string(p.count) + " of " +
                   std::to_string(p.expected) + " items";
        case ExchangeError::kAnswersEndEarly:
            return where + ": the answers end after " + std::to_string(p.count) + " of " +
                   std::to_string(p.expected) + " lines";
    }
    return "unknown problem";
}

std::string NoticeText(const ExchangeNotice& notice) {
    // Example: 11 columns and 8 rows give "11 x 8".
    const std::string size = std::to_string(notice.columns) + " x " + std::to_string(notice.rows);
    switch (notice.kind) {
        case ExchangeNoticeKind::Turned:
            return "turned to fit the board (rows and columns swapped, now " + size +
                   " with the border)";
        case ExchangeNoticeKind::PlacedInCorner:
            return "smaller than the smallest board: placed in the top-left corner of a " + size +
                   " board, the rest black";
        case ExchangeNoticeKind::RunWithoutClue:
            // std::string("the ") makes the first operand a string, so the following + joins the
            // char pointers onto it.
            return std::string("the ") +
                   (notice.direction == Direction::Across ? "across" : "down") +
                   " run after the black cell at column " + std::to_string(notice.x) + ", row " +
                   std::to_string(notice.y) + " has no clue";
    }
    return "";
}

// How a file of the kind is read; a .txt file named without --from is read by its content.
ExchangeFileFormat FileFormat(PuzzleKind kind, bool byContent) {
    // A .txt input named without a kind is read by its content; otherwise Url and Pzprv3 map
    // directly and every other kind, Grid included, reads as grid text.
    if (byContent) {
        return ExchangeFileFormat::kPzprv3OrGrid;
    }
    switch (kind) {
        case PuzzleKind::Url:
            return ExchangeFileFormat::kUrl;
        case PuzzleKind::Pzprv3:
            return ExchangeFileFormat::kPzprv3;
        default:
            return ExchangeFileFormat::kGridText;
    }
}

// A URL given as an argument, quoted for a message: a long one (an argument may hold 128 KiB)
// by its start and its length, cut where no UTF-8 character is split.
std::string ShownArgument(const std::string& argument) {
    // Example: a 200-byte URL shows its first 80 bytes, fewer if byte 80 continues a multibyte
    // character, then "..." and "(200 bytes)".
    constexpr std::size_t kShown = 80;
    if (argument.size() <= kShown) {
        return Quoted(argument);
    }
    std::size_t cut = kShown;
    // Byte cut is the first one left out; stepping back over continuation bytes lands on the lead
    // byte, so the kept part ends before the split character.
    while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return Quoted(argument.substr(0, cut) + "...") + " (" + std::to_string(argument.size()) +
           " bytes)";
}

PuzzleInput Unreadable(std::string error) {
    PuzzleInput input;
    input.error = std::move(error);
    return input;
}

}  // namespace

// An exact, case-sensitive match on the kind's name; an unknown name gives nullopt for the caller
// to report.
std::optional<PuzzleKind> ParseKind(const std::string& name) {
    static const std::pair<const char*, PuzzleKind> kNames[] = {
        {"sum", PuzzleKind::Sum},   {"url", PuzzleKind::Url}, {"pzprv3", PuzzleKind::Pzprv3},
        {"grid", PuzzleKind::Grid}, {"png", PuzzleKind::Png}, {"svg", PuzzleKind::Svg},
    };
    for (const auto& [text, kind] : kNames) {
        if (name == text) {
            return kind;
        }
    }
    return std::nullopt;
}

bool LooksLikeUrl(const std::string& argument) {
    const std::string lower = Lower(argument.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 ||
           argument.find("?kakuro") != std::string::npos;
}

std::optional<PuzzleKind> KindFromExtension(const std::string& path) {
    // Lowercased first, so OUT.SUM counts as .sum; .txt is not listed because ReadPuzzleInput
    // checks it before calling this.
    const std::string lower = Lower(path);
    static const std::pair<const char*, PuzzleKind> kExtensions[] = {
        {".sum", PuzzleKind::Sum},
        {".url", PuzzleKind::Url},
        {".png", PuzzleKind::Png},
        {".svg", PuzzleKind::Svg},
    };
    for (const auto& [extension, kind] : kExtensions) {
        if (EndsWith(lower, extension)) {
            return kind;
        }
    }
    return std::nullopt;
}

PuzzleInput ReadPuzzleInput(const std::string& input, std::optional<PuzzleKind> kind) {
    // A URL-like argument is imported as text only when no kind or the Url kind was given; e.g.
    // "a?kakuro.url" with no kind is read as the URL itself, not as a file.
    const bool urlArgument = LooksLikeUrl(input) && (!kind || *kind == PuzzleKind::Url);
    bool byContent = false;  // a .txt file: pzprv3 or grid text
    // Without a kind: URL-like text first, then .txt, then the extension table, else .sum, so
    // "notes" is opened as a .sum file.
    if (!kind) {
        if (urlArgument) {
            kind = PuzzleKind::Url;
        } else if (EndsWith(Lower(input), ".txt")) {
            kind = PuzzleKind::Grid;
            byContent = true;
        } else {
            kind = KindFromExtension(input).value_or(PuzzleKind::Sum);
        }
    }
    // PNG and SVG name output kinds, so as an input they fail here before any loader runs.
    if (*kind == PuzzleKind::Png || *kind == PuzzleKind::Svg) {
        return Unreadable("cannot read '" + input + "': images are written, not read");
    }
    if (*kind == PuzzleKind::Sum) {
        PuzzleInput result;
        result.puzzle = std::make_unique<Puzzle>();
        const FileResult read = LoadPuzzle(*result.puzzle, input);
        if (!read.ok) {
            // LoadPuzzle's own message is used when it gives one; an empty one becomes a generic
            // message naming the input.
            return Unreadable(read.error.empty() ? "cannot read '" + input + "'" : read.error);
        }
        return result;
    }

    // blank is handed to the importer and freed when this function returns; the result's puzzle
    // comes from imported.state.
    const auto blank = std::make_unique<Puzzle>();
    ExchangeImport imported;
    if (urlArgument) {
        imported = ImportExchangeText(input, *blank, ExchangeFormat::kPuzzLinkUrl);
    } else {
        // The file format follows from the kind, or from content for a .txt file; the last
        // argument is true only for the Url kind.
        ExchangeFileImport file = ImportExchangeFile(input, *blank, FileFormat(*kind, byContent),
                                                     *kind == PuzzleKind::Url);
        // Any result but kRead means the file itself was not read whole, and its error is passed
        // on unchanged.
        if (file.read != files::WholeFileRead::kRead) {
            return Unreadable(file.error);
        }
        imported = std::move(file.imported);
    }
    if (!imported.ok) {
        return Unreadable("cannot read " +
                          (urlArgument ? "URL " + ShownArgument(input) : "'" + input + "'") + ": " +
                          ProblemText(imported.problem));
    }
    PuzzleInput result;
    result.puzzle = std::move(imported.state);
    // Each notice becomes one sentence; Warnings later adds the input's name.
    for (const ExchangeNotice& notice : imported.notices) {
        result.notices.push_back(NoticeText(notice));
    }
    return result;
}

std::vector<std::string> Warnings(const std::string& input,
                                  const std::vector<std::string>& notices) {
    std::vector<std::string> warnings;
    for (const std::string& notice : notices) {
        // Example: input a.txt and notice "turned ..." give "'a.txt': turned ...".
        warnings.push_back("'" + input + "': " + notice);
    }
    return warnings;
}

// Describes for users the choice ReadPuzzleInput makes when no kind is given.
const char kInputsHelp[] =
    "Each FILE is a .sum file, a puzz.link URL given as the argument itself (http://...,\n"
    "https://... or anything with ?kakuro), a .url file holding one, or a .txt file read as\n"
    "pzprv3 when it starts with \"pzprv3\", else as grid text. A puzzle from a URL or a text\n"
    "file is imported as the editor imports one; what the import changed (turned, placed in a\n"
    "corner, a run without a clue) is written to standard error as a warning.\n";

}  // namespace tallix::cli
