// The puzzle on the system clipboard: written as its puzz.link URL (text) with the board image
// (bitmap, and SVG for programs that take it); read back from the clipboard's text.
#pragma once

#include <cstddef>
#include <string>

#include "model/board/Puzzle.h"

namespace tallix {

void CopyPuzzleToClipboard(const Puzzle& state);

// The clipboard's text as UTF-8, "" when it holds none. False, with text empty, when it holds
// more than maxBytes of UTF-8: such a text is refused by the size of the bytes the clipboard
// holds, before it is converted.
bool ClipboardText(std::size_t maxBytes, std::string& text);

}  // namespace tallix
