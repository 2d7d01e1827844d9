#include "platform/files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tallix::files {

namespace {

std::string Reason(const char* what, const std::string& path, int err) {
    return std::string(what) + " '" + path + "': " + std::strerror(err);
}

// Reads up to maxBytes; with tooLarge given, also tells whether the file holds more (one byte
// more is read to know, and a file whose size says so is not read at all).
bool ReadPrefix(const std::string& path, std::size_t maxBytes, std::string& bytes,
                std::string& error, bool* tooLarge) {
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
    if (tooLarge != nullptr) {
        *tooLarge = static_cast<std::uint64_t>(info.st_size) > maxBytes;
        if (*tooLarge) {
            ::close(fd);
            return true;
        }
    }
    // One byte more than wanted tells a file that grew past the limit (or whose size the system
    // does not report, as in /proc) from one that ends exactly there.
    const std::size_t wanted = tooLarge != nullptr ? maxBytes + 1 : maxBytes;
    bytes.resize(wanted);
    std::size_t filled = 0;
    while (filled < wanted) {
        const ssize_t got = ::read(fd, bytes.data() + filled, wanted - filled);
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
    if (tooLarge != nullptr && filled > maxBytes) {
        *tooLarge = true;
        filled = maxBytes;
    }
    bytes.resize(filled);
    return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string& error) {
    return ReadPrefix(path, maxBytes, bytes, error, nullptr);
}

WholeFileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                            std::string& error) {
    bool tooLarge = false;
    if (!ReadPrefix(path, maxBytes, bytes, error, &tooLarge)) {
        return WholeFileRead::kFailed;
    }
    if (tooLarge) {
        bytes.clear();
        error = "cannot read '" + path + "': larger than " + ByteCountText(maxBytes);
        return WholeFileRead::kTooLarge;
    }
    return WholeFileRead::kRead;
}

std::string ByteCountText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0) {
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace tallix::files
