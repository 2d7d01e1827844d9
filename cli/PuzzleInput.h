// The puzzles the commands read and write: .sum files, puzz.link URLs (given as the argument
// itself or in a .url file), pzprv3 and grid text files, and board images as outputs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/board/Puzzle.h"

namespace tallix::cli {

enum class PuzzleKind { Sum, Url, Pzprv3, Grid, Png, Svg };

// The kind named on the command line ("sum", "url", "pzprv3", "grid", "png", "svg").
std::optional<PuzzleKind> ParseKind(const std::string& name);

// An argument that is a URL rather than a file name: http:// or https://, or a puzz.link query.
bool LooksLikeUrl(const std::string& argument);

// The kind a file name's extension tells (.sum, .url, .png, .svg); a .txt file is pzprv3 or
// grid text by its content, so it tells nothing here, and neither does any other name.
std::optional<PuzzleKind> KindFromExtension(const std::string& path);

struct PuzzleInput {
    std::unique_ptr<Puzzle> puzzle;    // null when the input could not be read
    std::string error;                 // when unreadable: names the input and the problem
    std::vector<std::string> notices;  // what the import changed or left for the author
};

// Reads a puzzle as the editor's open does. kind: given with --from; without it a URL argument
// is a URL, .url a URL file, .txt pzprv3 when it starts with "pzprv3" else grid text, and any
// other file a .sum file. A puzzle from the text formats is imported as the editor imports one
// (creation mode, turned or placed in a corner when it must be).
PuzzleInput ReadPuzzleInput(const std::string& input, std::optional<PuzzleKind> kind = {});

// The notices as warnings that name the input: "'IN': notice".
std::vector<std::string> Warnings(const std::string& input,
                                  const std::vector<std::string>& notices);

// What the batch commands' usage says about their inputs.
extern const char kInputsHelp[];

}  // namespace tallix::cli
