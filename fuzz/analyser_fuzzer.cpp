// libFuzzer target for the analyser. The bytes make a board of any legal size: each inner cell
// is black with two clues taken as they come (any signed byte, as a .sum file may hold them), an
// empty white cell, a white cell holding a digit, or ten raw bytes. Whatever the board, the
// analysis must stay inside the grid, end with a verdict, and leave the border black.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/FuzzInput.h"
#include "model/board/Puzzle.h"
#include "model/play/BoardOperations.h"
#include "solver/analyser/AutoSolve.h"

namespace {

using tallix::Puzzle;
using tallix::Status;
using tallix::fuzz::Bytes;
using tallix::fuzz::Require;

void FillCell(tallix::Cell& cell, Bytes& bytes) {
    const std::uint8_t kind = bytes.Next();
    switch (kind % 4) {
        case 0:
            cell.setContent(tallix::kBlack);
            cell.setAcrossClue(static_cast<std::int8_t>(bytes.Next()));
            cell.setDownClue(static_cast<std::int8_t>(bytes.Next()));
            break;
        case 1:
            cell.setContent(tallix::kEmptyWhite);
            break;
        case 2:
            cell.setDigit(kind / 4 % 9 + 1);
            break;
        default:
            for (int b = 0; b < tallix::kStoredCellBytes; ++b) {
                cell.bytes[b] = static_cast<std::int8_t>(bytes.Next());
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->width = static_cast<std::int8_t>(
        tallix::kMinWidth + bytes.Next() % (tallix::kMaxWidth - tallix::kMinWidth + 1));
    puzzle->height = static_cast<std::int8_t>(
        tallix::kMinHeight + bytes.Next() % (tallix::kMaxHeight - tallix::kMinHeight + 1));
    const std::uint8_t flags = bytes.Next();
    tallix::ClearBoard(*puzzle);
    for (int y = 1; y < puzzle->height; ++y) {
        for (int x = 1; x < puzzle->width; ++x) {
            FillCell(puzzle->grid[x][y], bytes);
        }
    }
    // The border column and row hold the first clues.
    for (int x = 0; x < puzzle->width; ++x) {
        puzzle->grid[x][0].setDownClue(static_cast<std::int8_t>(bytes.Next()));
    }
    for (int y = 0; y < puzzle->height; ++y) {
        puzzle->grid[0][y].setAcrossClue(static_cast<std::int8_t>(bytes.Next()));
    }

    tallix::Analysis analysis;
    analysis.nonConsecutive = (flags & 1) != 0;
    tallix::AnalyseAsAutoSolveButton(*puzzle, analysis);
    Require(puzzle->status == Status::Contradiction || puzzle->status == Status::Unsolvable ||
            puzzle->status == Status::Solved);
    for (int x = 0; x < tallix::kGridColumns; ++x) {
        for (int y = 0; y < tallix::kGridRows; ++y) {
            Require(puzzle->onBoard(x, y) || puzzle->grid[x][y].isBlack());
        }
    }
    return 0;
}
