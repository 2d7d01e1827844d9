// Reading the bytes of a file chosen by the user.
#pragma once

#include <cstddef>
#include <string>

namespace tallix::files {

// Reads at most maxBytes from the start of the regular file at path into bytes. On failure
// returns false and sets error to a message that names the file and the system's reason,
// e.g. "cannot open 'x.sum': No such file or directory". For formats whose reader stops at a
// known end (the .sum file): whatever lies past maxBytes is not read.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string& error);

// How ReadWholeFile ended.
enum class WholeFileRead { kRead, kFailed, kTooLarge };

// Reads the whole regular file at path into bytes, when it holds at most maxBytes. A larger file
// is refused as a whole, never read in part (kTooLarge, bytes empty, error "cannot read 'PATH':
// larger than 1 MiB"), so that no verdict depends on where a cut would fall. kFailed sets error
// as ReadFileBytes does.
WholeFileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                            std::string& error);

// A byte count as a message shows a limit: "1 MiB", "64 KiB", "1000 bytes".
std::string ByteCountText(std::size_t bytes);

}  // namespace tallix::files
