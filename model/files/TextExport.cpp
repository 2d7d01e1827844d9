#include "model/files/TextExport.h"

#include <algorithm>
#include <cstdio>

#include "model/files/FileChecks.h"
#include "model/files/PuzzleFile.h"
#include "platform/files/SafeWrite.h"
#include "platform/files/TextModeStream.h"

namespace tallix {

namespace {

// Shift_JIS pieces. Every cell is four bytes between two bars, and so is every "──".
const char kTitle[] = "\x8a\xc8\x88\xd5\x83\x5e\x83\x8a\x83\x62\x83\x4e\x83\x58";  // 簡易タリックス
const char kBar[] = "\x84\xa0";                                                    // │
const char kBackslash[] = "\x81\x5f";                                              // ＼
const char kFullWidthSpace[] = "\x81\x40";                                         // 　
const char kDash2[] = "\x84\x9f\x84\x9f";                                          // ──

struct BorderPieces {
    const char* start;
    const char* joint;  // after every column but the last
    const char* end;
};
const BorderPieces kTop = {"\x84\xa1", "\x84\xa6", "\x84\xa2"};        // ┌ ┬ ┐
const BorderPieces kSeparator = {"\x84\xa5", "\x84\xa9", "\x84\xa7"};  // ├ ┼ ┤
const BorderPieces kBottom = {"\x84\xa4", "\x84\xa8", "\x84\xa3"};     // └ ┴ ┘

void AppendBorder(std::string& text, const BorderPieces& pieces, int width) {
    text += pieces.start;
    for (int x = 0; x < width; ++x) {
        text += kDash2;
        text += x < width - 1 ? pieces.joint : pieces.end;
    }
    text += '\n';
}

// A number right-aligned in two characters (three for a damaged value of 100 or more).
std::string TwoDigits(int number) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%2d", number);
    return buffer;
}

// The across clue right of the diagonal; a white cell's upper line is blank.
void AppendUpperLine(std::string& text, const Puzzle& puzzle, int y, int width) {
    text += kBar;
    for (int x = 0; x < width; ++x) {
        const Cell& cell = puzzle.grid[x][y];
        if (cell.isBlack()) {
            text += kBackslash;
            text += cell.acrossClue() > 0 ? TwoDigits(cell.acrossClue()) : kFullWidthSpace;
        } else {
            text += kFullWidthSpace;
            text += kFullWidthSpace;
        }
        text += kBar;
    }
    text += '\n';
}

// The down clue left of the diagonal; a white cell shows its digit.
void AppendLowerLine(std::string& text, const Puzzle& puzzle, int y, int width) {
    text += kBar;
    for (int x = 0; x < width; ++x) {
        const Cell& cell = puzzle.grid[x][y];
        if (cell.isBlack()) {
            text += cell.downClue() > 0 ? TwoDigits(cell.downClue()) : kFullWidthSpace;
            text += kBackslash;
        } else {
            text += kFullWidthSpace;
            text += cell.content() > 0 ? TwoDigits(cell.content() - kDigitBase) : kFullWidthSpace;
        }
        text += kBar;
    }
    text += '\n';
}

}  // namespace

std::string TextExportBytes(const Puzzle& puzzle) {
    // The size is checked by the callers; the clamp only keeps a bad one inside the grid.
    const int width = std::clamp<int>(puzzle.width, 1, kGridColumns);
    const int height = std::clamp<int>(puzzle.height, 1, kGridRows);
    std::string text;
    text += kTitle;
    text += "\n\n";
    AppendBorder(text, kTop, width);
    for (int y = 0; y < height; ++y) {
        AppendUpperLine(text, puzzle, y, width);
        AppendLowerLine(text, puzzle, y, width);
        AppendBorder(text, y < height - 1 ? kSeparator : kBottom, width);
    }
    text += '\n';
    return files::EncodeTextMode(text);
}

FileResult ExportText(const Puzzle& puzzle, const std::string& path) {
    const std::string size = BoardSizeProblem(puzzle.width, puzzle.height);
    if (!size.empty()) {
        return FileResult{false, "cannot write '" + path + "': " + size};
    }
    std::string error;
    if (!files::WriteFileSafely(path, TextExportBytes(puzzle), error)) {
        return FileResult{false, error};
    }
    return FileResult{true, ""};
}

}  // namespace tallix
