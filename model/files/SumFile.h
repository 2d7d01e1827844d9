// The bytes of the .sum data file, apart from the file system (LoadPuzzle and SavePuzzle in
// model/files/PuzzleFile.h use these on a path).
//
// Layout of the logical bytes; "+48" means the value's low byte plus 48, "raw" its low byte:
//   mode, paintStage, width, height (raw); selectedNumber (+48); historyCount / 100 and
//   historyCount % 100 (+48); bytes 0..9 of every board cell, column by column (+48); the ten
//   comboMask bytes (+48); all 300 history triples column, row, value (+48); status (raw);
//   four line feeds.
// The file is stored in text mode, so every logical byte 10 is the pair 13, 10 on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/board/Puzzle.h"
#include "model/files/PuzzleFile.h"

namespace tallix {

// Enough to hold the largest board even if every byte were a line feed; the rest of a longer
// file is never read.
constexpr std::size_t kSumFileReadLimit = 65536;

// The on-disk bytes of the puzzle. The board size must be within 5..25 x 5..35.
std::string SumFileBytes(const Puzzle& puzzle);

// Reads on-disk bytes into the puzzle, all or nothing: a good read replaces the puzzle and sets
// paintStage 1, and every cell outside the new board turns black. Sizing the window for the new
// board, what the view shows (ShowReadPuzzle in model/play/ViewState.h) and forgetting what was
// undone (ForgetRedo) are the caller's job.
// A file that ends early or holds a value the program cannot use leaves the puzzle as it was except
// status 3; the error names the file (name) and what is wrong, or says it is not a .sum puzzle
// file at all when its mode and its size bytes are both impossible (a text file, a picture).
FileResult ReadSumFile(Puzzle& puzzle, std::string_view disk, const std::string& name);

}  // namespace tallix
