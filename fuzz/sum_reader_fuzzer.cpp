// libFuzzer target for the .sum reader. Whatever the bytes, reading must stay inside the grid
// and the history, a refused file must leave the puzzle untouched except status 3, and a
// file that is taken must satisfy every range the rest of the program relies on and survive a
// write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "model/board/Puzzle.h"
#include "model/files/SumFile.h"
#include "model/files/TextExport.h"
#include "model/play/BoardOperations.h"

namespace {

using tallix::Puzzle;
using tallix::Status;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The puzzle on screen when the file is opened: an answering board with some history.
const Puzzle& OnScreen() {
    static const Puzzle puzzle = [] {
        Puzzle s;
        s.width = 8;
        s.height = 11;
        tallix::ClearBoard(s);
        s.mode = tallix::Mode::Answering;
        s.selectedNumber = 5;
        s.historyCount = 1;
        s.historyColumn[0] = 2;
        s.historyRow[0] = 3;
        s.grid[2][3].setDigit(4);
        s.grid[0][1].setAcrossClue(17);
        s.grid[4][4].bytes[10] = 9;
        s.paintStage = 2;
        return s;
    }();
    return puzzle;
}

bool SameStoredAndKept(const Puzzle& a, const Puzzle& b) {
    return a.mode == b.mode && a.paintStage == b.paintStage && a.width == b.width &&
           a.height == b.height && a.selectedNumber == b.selectedNumber &&
           a.historyCount == b.historyCount &&
           std::memcmp(a.comboMask, b.comboMask, sizeof a.comboMask) == 0 &&
           std::memcmp(a.historyColumn, b.historyColumn, sizeof a.historyColumn) == 0 &&
           std::memcmp(a.historyRow, b.historyRow, sizeof a.historyRow) == 0 &&
           std::memcmp(a.historyValue, b.historyValue, sizeof a.historyValue) == 0 &&
           std::memcmp(a.grid, b.grid, sizeof a.grid) == 0;
}

void CheckTaken(const Puzzle& s) {
    Require(static_cast<int>(s.mode) >= 0 && static_cast<int>(s.mode) <= 3);
    Require(s.width >= tallix::kMinWidth && s.width <= tallix::kMaxWidth);
    Require(s.height >= tallix::kMinHeight && s.height <= tallix::kMaxHeight);
    Require(s.paintStage == 1);
    Require(s.mode == tallix::Mode::Creation ? s.selectedNumber >= 3 && s.selectedNumber <= 45
                                             : s.selectedNumber >= 1 && s.selectedNumber <= 9);
    Require(s.historyCount >= 0 && s.historyCount <= tallix::kHistoryCapacity);
    for (int i = 0; i < s.historyCount; ++i) {
        Require(s.onBoard(s.historyColumn[i], s.historyRow[i]));
        Require(s.historyValue[i] >= 0 && s.historyValue[i] <= 9);
    }
    for (int x = 0; x < tallix::kGridColumns; ++x) {
        for (int y = 0; y < tallix::kGridRows; ++y) {
            Require(s.onBoard(x, y) || s.grid[x][y].isBlack());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view disk(reinterpret_cast<const char*>(data), size);
    auto puzzle = std::make_unique<Puzzle>(OnScreen());
    const tallix::FileResult result = tallix::ReadSumFile(*puzzle, disk, "fuzz.sum");
    if (!result.ok) {
        Require(!result.error.empty() && puzzle->status == Status::Unreadable);
        puzzle->status = OnScreen().status;
        Require(SameStoredAndKept(*puzzle, OnScreen()));
        return 0;
    }
    CheckTaken(*puzzle);

    const std::string written = tallix::SumFileBytes(*puzzle);
    auto again = std::make_unique<Puzzle>(OnScreen());
    Require(tallix::ReadSumFile(*again, written, "again.sum").ok);
    Require(SameStoredAndKept(*again, *puzzle) && again->status == puzzle->status);
    Require(tallix::SumFileBytes(*again) == written);

    const std::string text = tallix::TextExportBytes(*puzzle);
    Require(text.size() > static_cast<std::size_t>(puzzle->height) * 3);
    return 0;
}
