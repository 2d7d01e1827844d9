// Checks shared by the readers and writers of puzzle files.
#pragma once

#include <string>

#include "model/board/Puzzle.h"

namespace tallix {

// "" when the board size is one the program can hold, else what is wrong with it, such as
// "width 40 outside 5..25".
inline std::string BoardSizeProblem(int width, int height) {
    if (width < kMinWidth || width > kMaxWidth) {
        return "width " + std::to_string(width) + " outside 5..25";
    }
    if (height < kMinHeight || height > kMaxHeight) {
        return "height " + std::to_string(height) + " outside 5..35";
    }
    return "";
}

}  // namespace tallix
