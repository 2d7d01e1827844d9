#include "platform/files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tallix::files {

namespace {

std::string Reason(const char* what, const std::string& path, int err) {
    return std::string(what) + " '" + path + "': " + std::strerror(err);
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string& error) {
    bytes.clear();
    // Non-blocking, so that a named pipe chosen by mistake cannot hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = Reason("cannot open", path, errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = Reason("cannot open", path, errno);
        ::close(fd);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = Reason("cannot open", path, EISDIR);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "cannot open '" + path + "': not a regular file";
        ::close(fd);
        return false;
    }
    bytes.resize(maxBytes);
    std::size_t filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(fd, bytes.data() + filled, maxBytes - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Reason("cannot read", path, errno);
            ::close(fd);
            bytes.clear();
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return true;
}

}  // namespace tallix::files
