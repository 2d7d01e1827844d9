// Reading the bytes of a file chosen by the user.
#pragma once

#include <cstddef>
#include <string>

namespace tallix::files {

// Reads at most maxBytes from the start of the regular file at path into bytes. On failure
// returns false and sets error to a message that names the file and the system's reason,
// e.g. "cannot open 'x.sum': No such file or directory".
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string& error);

}  // namespace tallix::files
