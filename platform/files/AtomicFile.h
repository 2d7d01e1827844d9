// Replacing a file safely: a failed write never leaves a truncated or half-written file.
#pragma once

#include <string>
#include <string_view>

namespace tallix::files {

// Writes bytes to a new file beside path, flushes it to the disk and only then renames it over
// path, so path holds either its old content or all of bytes. An existing file keeps its
// permission bits. On failure the temporary file is removed, path is untouched, and error names
// path and the system's reason, e.g. "cannot write 'a/x.sum': No such file or directory".
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace tallix::files
