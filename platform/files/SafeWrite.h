// Writing a file so that a failure never loses the old content or misdirects the new.
#pragma once

#include <string>
#include <string_view>

namespace tallix::files {

// Writes bytes to path, byte for byte under the name given (no character set conversion).
//  - A regular file (or none) is replaced atomically: the bytes go to an unnamed temporary file in
//    the same folder (a short-named one where the file system has none), are synced to the disk,
//    and only then take the target's name, so path holds either its old content or all of bytes.
//    An existing file keeps its permission bits; a symbolic link is written through.
//  - A device, a named pipe or a terminal (also behind a link such as /dev/stdout) is written
//    straight into: it cannot be replaced, and standard output and pipes keep working.
// Every write, the sync and the close are checked. On failure path is untouched, no temporary
// file is left, and error reads "cannot write 'PATH': reason".
// A process killed outright (kill -9) never leaves a damaged target. Over an existing file, the
// finished file is linked in as ".tallix-PID-N" beside the target and then renamed over it (and
// where the file system has no unnamed files, it is written under that name): a kill between
// those steps leaves that name. The first write of a process into a folder removes such
// leftovers: only names of that form, regular files of this user, whose process no longer runs
// and whose file no running writer holds locked; nothing else is touched.
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace tallix::files
