#include "platform/files/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace tallix::files {

namespace {

std::string Reason(const std::string& path, int err) {
    return "cannot write '" + path + "': " + std::strerror(err);
}

// Closes a descriptor once, remembering the first error.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // 0, or the errno of a failed close.
    int Close() {
        int err = 0;
        if (fd_ >= 0 && ::close(fd_) != 0) {
            err = errno;
        }
        fd_ = -1;
        return err;
    }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }

  private:
    int fd_;
};

// 0, or the errno of the first failed write.
int WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(done);
    }
    return 0;
}

// The name under which the file at path can be replaced: the file a link names, so that the file
// is replaced rather than the link. Empty when the file has no name that leads to it (a deleted
// file reached through /proc/self/fd/N, such as standard output).
std::string ReplaceableName(const std::string& path, const struct stat& existing, bool exists) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return exists ? std::string() : path;  // a dangling link: replace the link
    }
    if (exists && (::stat(resolved, &info) != 0 || info.st_dev != existing.st_dev ||
                   info.st_ino != existing.st_ino)) {
        return std::string();
    }
    return resolved;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name beside target that no file has yet, short enough for any folder.
std::string ShortNameBeside(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    return folder + ".tallix-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// The process id in a name ShortNameBeside gives (".tallix-PID-N"), or 0 for any other name.
pid_t LeftoverOwner(const char* name) {
    constexpr char kPrefix[] = ".tallix-";
    if (std::strncmp(name, kPrefix, sizeof kPrefix - 1) != 0) {
        return 0;
    }
    const char* at = name + sizeof kPrefix - 1;
    const auto digits = [&at](long long most, long long& value) {
        value = 0;
        const char* start = at;
        while (*at >= '0' && *at <= '9') {
            value = value * 10 + (*at - '0');
            if (value > most) {
                return false;
            }
            ++at;
        }
        return at != start && *start != '0';
    };
    long long pid = 0;
    long long counter = 0;
    if (!digits(INT_MAX, pid) || *at++ != '-' || !digits(UINT_MAX, counter) || *at != '\0') {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

// Removes the leftover `name` in the folder when it is one: a regular file of this user, made by
// a process that no longer runs, that no running writer holds (a writer keeps its temporary file
// locked until it has its final name, also one in another process id namespace).
void RemoveLeftover(int folder, const char* name) {
    const pid_t owner = LeftoverOwner(name);
    if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) {
        return;
    }
    Descriptor fd(
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlinkat(folder, name, 0);
    }
}

// A kill -9 between linking the finished file in under a short name and renaming it over the
// target (or while writing, where there are no unnamed files) leaves that name behind. The first
// write of this process into a folder removes such leftovers; nothing else is touched.
void RemoveLeftovers(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        return;
    }
    static std::mutex mutex;
    static std::set<std::pair<dev_t, ino_t>> cleaned;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!cleaned.insert({info.st_dev, info.st_ino}).second) {
            return;
        }
    }
    const int listed = ::dup(fd.get());
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (dir == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (LeftoverOwner(entry->d_name) > 0) {
            names.push_back(entry->d_name);
        }
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        RemoveLeftover(fd.get(), name.c_str());
    }
}

// Devices, pipes and terminals take the bytes as they come; truncate only matters for a file
// reached through a descriptor link.
bool WriteStraightInto(const std::string& path, std::string_view bytes, std::string& error) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_TRUNC));
    if (fd.get() < 0) {
        error = Reason(path, errno);
        return false;
    }
    int err = WriteAll(fd.get(), bytes);
    const int closed = fd.Close();
    err = err != 0 ? err : closed;
    if (err != 0) {
        error = Reason(path, err);
        return false;
    }
    return true;
}

// Makes the new name durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

// The temporary file's bytes are complete and synced: give it the target's name. An unnamed file
// takes a new name directly; over an existing file (linkat cannot replace) it is linked in under
// a short name first and renamed over the target.
int MoveIntoPlace(Descriptor& fd, bool unnamed, const std::string& temporary,
                  const std::string& target) {
    std::string linked = temporary;
    if (unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            const int err = fd.Close();
            if (err != 0) {
                ::unlink(target.c_str());  // there was no file here before
            }
            return err;
        }
        int err = errno;
        for (int attempt = 0; err == EEXIST && attempt < 100; ++attempt) {
            linked = ShortNameBeside(target);
            err = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0
                      ? 0
                      : errno;
        }
        if (err != 0) {
            return err;
        }
    }
    // The lock on the file stays while it has the short name: a copy of the descriptor keeps
    // it past the checked close, until the rename is done.
    Descriptor locked(::dup(fd.get()));
    int err = fd.Close();
    if (err == 0 && ::rename(linked.c_str(), target.c_str()) != 0) {
        err = errno;
    }
    if (err != 0) {
        ::unlink(linked.c_str());
    }
    return err;
}

}  // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error) {
    if (path.empty()) {
        error = Reason(path, ENOENT);
        return false;
    }
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = Reason(path, EISDIR);
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return WriteStraightInto(path, bytes, error);
    }
    if (!path.empty() && path.back() == '/') {
        error = Reason(path, exists ? ENOTDIR : EISDIR);
        return false;
    }
    const std::string target = ReplaceableName(path, existing, exists);
    if (target.empty()) {
        return WriteStraightInto(path, bytes, error);
    }
    const std::string folder = FolderOf(target);
    RemoveLeftovers(folder);

    // Unnamed, the file vanishes with the process if it is killed before the end.
    bool unnamed = true;
    std::string temporary;
    Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        const int err = errno;
        if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL) {
            error = Reason(path, err);
            return false;
        }
        // No unnamed files here: a short name, created only now that the bytes are ready.
        unnamed = false;
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = ShortNameBeside(target);
            fd.Reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (fd.get() >= 0 || errno != EEXIST) {
                break;
            }
        }
        if (fd.get() < 0) {
            error = Reason(path, errno);
            return false;
        }
    }
    // Held until the file has its final name, so that no other process takes it for a
    // leftover (RemoveLeftovers).
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    if (exists) {
        ::fchmod(fd.get(), existing.st_mode & 07777);
        if (::geteuid() == 0) {
            [[maybe_unused]] const int ignored =
                ::fchown(fd.get(), existing.st_uid, existing.st_gid);
        }
    }
    int err = WriteAll(fd.get(), bytes);
    if (err == 0 && ::fsync(fd.get()) != 0) {
        err = errno;
    }
    if (err == 0) {
        err = MoveIntoPlace(fd, unnamed, temporary, target);
    } else if (!unnamed) {
        fd.Close();
        ::unlink(temporary.c_str());
    }
    if (err != 0) {
        error = Reason(path, err);
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace tallix::files
