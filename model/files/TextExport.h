// The box-drawing text export: Shift_JIS, every line ending in CR LF (ExportText in
// model/files/PuzzleFile.h writes it to a path).
#pragma once

#include <string>

#include "model/board/Puzzle.h"

namespace tallix {

// The on-disk bytes of the drawing. The board size must be within 5..25 x 5..35.
std::string TextExportBytes(const Puzzle& puzzle);

}  // namespace tallix
