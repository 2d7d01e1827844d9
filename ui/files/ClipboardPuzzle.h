// The puzzle on the system clipboard: written as its puzz.link URL (text) with the board image
// (bitmap, and SVG for programs that take it); read back from the clipboard's text.
#pragma once

#include <string>

#include "model/board/Puzzle.h"

namespace tallix {

void CopyPuzzleToClipboard(const Puzzle& state);

// The clipboard's text as UTF-8, "" when it holds none.
std::string ClipboardText();

}  // namespace tallix
