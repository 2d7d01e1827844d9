// The .sum data file and the text export, on a chosen path (the dialogs belong to the window).
#pragma once

#include <string>

#include "model/board/Puzzle.h"

namespace tallix {

struct FileResult {
    bool ok = false;
    std::string error;  // names the file and the system's reason when !ok
};

// Reads a .sum file. All or nothing: only a good read replaces the puzzle (then paintStage 1;
// the caller sizes the window); a failed read sets status 3 and leaves everything else as it was.
FileResult LoadPuzzle(Puzzle& puzzle, const std::string& path);

// Writes the puzzle as a .sum file. The target is replaced only when everything was written.
FileResult SavePuzzle(const Puzzle& puzzle, const std::string& path);

// Writes the box-drawing text export (Shift_JIS, CR LF). Changes nothing in the state.
FileResult ExportText(const Puzzle& puzzle, const std::string& path);

}  // namespace tallix
