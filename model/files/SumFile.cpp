#include "model/files/SumFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "model/board/RunWalk.h"
#include "model/board/StatusText.h"
#include "model/files/FileChecks.h"
#include "platform/files/FileBytes.h"
#include "platform/files/SafeWrite.h"
#include "platform/files/TextModeStream.h"

namespace tallix {

namespace {

constexpr int kOffset = 48;  // most values are stored as printable characters
constexpr char kLineFeed = 10;

char Raw(int value) {
    return static_cast<char>(static_cast<unsigned char>(value & 0xFF));
}
char Shifted(int value) {
    return Raw(value + kOffset);
}
std::int8_t ToByte(int value) {
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(value));
}

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

std::string InRange(const char* what, int value, const char* range) {
    return std::string(what) + " " + std::to_string(value) + " outside " + range;
}

// What makes the header unusable, or "".
std::string HeaderProblem(int mode, int width, int height, int selectedNumber, int historyCount) {
    if (mode < static_cast<int>(Mode::Creation) || mode > static_cast<int>(Mode::AutoSolved)) {
        return InRange("mode", mode, "0..3");
    }
    std::string size = BoardSizeProblem(width, height);
    if (!size.empty()) {
        return size;
    }
    if (historyCount < 0 || historyCount > kHistoryCapacity) {
        return InRange("history count", historyCount, "0..300");
    }
    if (mode == static_cast<int>(Mode::Creation) && (selectedNumber < 3 || selectedNumber > 45)) {
        return InRange("selected number", selectedNumber, "3..45 in creation mode");
    }
    if (mode != static_cast<int>(Mode::Creation) && (selectedNumber < 1 || selectedNumber > 9)) {
        return InRange("selected number", selectedNumber, "1..9 in answer mode");
    }
    return "";
}

// Undo puts history entries back into the board: each must name a board cell and a digit.
std::string HistoryProblem(const Puzzle& read) {
    for (int i = 0; i < read.historyCount; ++i) {
        const int x = read.historyColumn[i];
        const int y = read.historyRow[i];
        const int value = read.historyValue[i];
        if (!read.onBoard(x, y)) {
            return "history entry " + std::to_string(i) + " names cell (" + std::to_string(x) +
                   ", " + std::to_string(y) + ") outside the board";
        }
        if (value < 0 || value > 9) {
            return "history entry " + std::to_string(i) + " holds " + std::to_string(value) +
                   ", outside 0..9";
        }
    }
    return "";
}

// Every .sum file starts with its mode (0..3) and, after one byte, its size (5..25 by 5..35), all
// raw control bytes; a text file or a picture starts with printable bytes or a signature above 3.
// When the mode and the size are both impossible the file was never a .sum file, and saying so
// helps more than a reason in the header's terms; a .sum file damaged in one of them keeps its
// precise reason ("mode 4 outside 0..3"). An empty file is one that ends early.
bool NotASumFile(int mode, int width, int height) {
    return mode > static_cast<int>(Mode::AutoSolved) && !BoardSizeProblem(width, height).empty();
}

FileResult Unreadable(Puzzle& puzzle, const std::string& error) {
    puzzle.status = Status::Unreadable;
    return FileResult{false, error};
}

}  // namespace

std::string SumFileBytes(const Puzzle& puzzle) {
    // The size is checked by the callers; the clamp only keeps a bad one inside the grid.
    const int width = BoardColumns(puzzle);
    const int height = BoardRows(puzzle);
    std::string logical;
    logical.reserve(922 + kStoredCellBytes * width * height);
    logical += Raw(static_cast<int>(puzzle.mode));
    logical += Raw(puzzle.paintStage);
    logical += Raw(puzzle.width);
    logical += Raw(puzzle.height);
    logical += Shifted(puzzle.selectedNumber);
    logical += Shifted(puzzle.historyCount / 100);
    logical += Shifted(puzzle.historyCount % 100);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            for (int b = 0; b < kStoredCellBytes; ++b) {
                logical += Shifted(puzzle.grid[x][y].bytes[b]);
            }
        }
    }
    for (char byte : puzzle.comboMask) {
        logical += Shifted(byte);
    }
    for (int i = 0; i < kHistoryCapacity; ++i) {
        logical += Shifted(puzzle.historyColumn[i]);
        logical += Shifted(puzzle.historyRow[i]);
        logical += Shifted(puzzle.historyValue[i]);
    }
    logical += Raw(static_cast<int>(puzzle.status));
    logical.append(4, kLineFeed);
    return files::EncodeTextMode(logical);
}

FileResult ReadSumFile(Puzzle& puzzle, std::string_view disk, const std::string& name) {
    files::TextModeReader in(disk);
    const int mode = in.Get();
    in.Get();  // the stored paintStage: a good read always repaints from the start
    const int width = in.Get();
    const int height = in.Get();
    const int selectedNumber = in.Get() - kOffset;
    const int hundreds = in.Get() - kOffset;
    const int historyCount = hundreds * 100 + (in.Get() - kOffset);
    if (NotASumFile(mode, width, height)) {
        return Unreadable(puzzle, Quoted(name) + " is not a .sum puzzle file");
    }
    if (in.eof()) {
        return Unreadable(puzzle, Quoted(name) + " ends early");
    }
    const std::string header = HeaderProblem(mode, width, height, selectedNumber, historyCount);
    if (!header.empty()) {
        return Unreadable(puzzle, Quoted(name) + ": " + header);
    }

    // A read that fails half way leaves the puzzle as it was, so the read starts from a copy.
    auto read = std::make_unique<Puzzle>(puzzle);
    read->mode = static_cast<Mode>(mode);
    read->width = ToByte(width);
    read->height = ToByte(height);
    read->selectedNumber = ToByte(selectedNumber);
    read->historyCount = static_cast<std::int16_t>(historyCount);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            for (int b = 0; b < kStoredCellBytes; ++b) {
                read->grid[x][y].bytes[b] = ToByte(in.Get() - kOffset);
            }
        }
    }
    for (char& byte : read->comboMask) {
        byte = static_cast<char>(ToByte(in.Get() - kOffset));
    }
    for (int i = 0; i < kHistoryCapacity; ++i) {
        read->historyColumn[i] = static_cast<std::int16_t>(in.Get() - kOffset);
        read->historyRow[i] = static_cast<std::int16_t>(in.Get() - kOffset);
        read->historyValue[i] = static_cast<std::int16_t>(in.Get() - kOffset);
    }
    read->status = static_cast<Status>(ToByte(in.Get()));
    if (in.eof()) {
        return Unreadable(puzzle, Quoted(name) + " ends early");
    }
    const std::string history = HistoryProblem(*read);
    if (!history.empty()) {
        return Unreadable(puzzle, Quoted(name) + ": " + history);
    }

    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            if (x >= width || y >= height) {
                read->grid[x][y].setContent(kBlack);
            }
        }
    }
    read->paintStage = 1;
    puzzle = *read;
    return FileResult{true, ""};
}

FileResult LoadPuzzle(Puzzle& puzzle, const std::string& path) {
    std::string disk;
    std::string error;
    if (!files::ReadFileBytes(path, kSumFileReadLimit, disk, error)) {
        return Unreadable(puzzle, error);
    }
    return ReadSumFile(puzzle, disk, path);
}

FileResult SavePuzzle(const Puzzle& puzzle, const std::string& path) {
    const std::string size = BoardSizeProblem(puzzle.width, puzzle.height);
    if (!size.empty()) {
        return FileResult{false, "cannot write " + Quoted(path) + ": " + size};
    }
    std::string error;
    if (!files::WriteFileSafely(path, SumFileBytes(puzzle), error)) {
        return FileResult{false, error};
    }
    return FileResult{true, ""};
}

}  // namespace tallix
