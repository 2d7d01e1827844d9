// tallix-cli loads its drawing module only from beside its own file or from the install's
// libexec folder, never from the current folder: a stranger's tallix-cli-draw.so there is not
// loaded (its constructor would leave a mark), also when the program cannot tell its own folder
// (no /proc, or a path longer than the system hands out); then it says so and draws nothing.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace tallix::test {
namespace {

const std::string kPuzzle = TALLIX_TEST_DATA "/print/solved-12x12.sum";

struct ChildRun {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string err;
};

// Runs `start` in a child whose standard error goes to a file; start ends by exec-ing
// tallix-cli, or by _exit with 77 when the machine does not allow what the test needs.
ChildRun InChild(const std::function<void()>& start, const std::string& errPath) {
    ChildRun run;
    const char* const errName = errPath.c_str();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(errName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || ::dup2(err, 2) < 0) {
            ::_exit(78);
        }
        start();
        ::_exit(79);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Without the notes of a sanitizer build ("==PID==WARNING: reading executable name
    // failed..."), which cannot read the program's name either.
    const std::string err = ReadBytes(errPath);
    for (std::size_t start = 0, end; start < err.size(); start = end + 1) {
        end = std::min(err.find('\n', start), err.size());
        if (err.compare(start, 2, "==") != 0) {
            run.err += err.substr(start, end + 1 - start);
        }
    }
    return run;
}

// Made before the fork: the child only calls what is safe after it.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return argv;
}

// Removes the folder `name` in `parent` and everything in it, by descriptors (its paths may be
// longer than the system takes).
void RemoveTree(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        std::vector<std::string> names;
        if (DIR* dir = ::fdopendir(::dup(fd))) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string entryName = entry->d_name;
                if (entryName != "." && entryName != "..") {
                    names.push_back(entryName);
                }
            }
            ::closedir(dir);
        }
        for (const std::string& entry : names) {
            struct stat info {};
            if (::fstatat(fd, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(info.st_mode)) {
                RemoveTree(fd, entry.c_str());
            } else {
                ::unlinkat(fd, entry.c_str(), 0);
            }
        }
        ::close(fd);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

class DrawingModule : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path();
        // The stranger's module lies in the folder tallix-cli is started from.
        here_ = folder_ + "/here";
        ASSERT_EQ(::mkdir(here_.c_str(), 0755), 0);
        WriteBytes(here_ + "/tallix-cli-draw.so", ReadBytes(TALLIX_FAKE_MODULE));
        mark_ = folder_ + "/mark";
        ::setenv("TALLIX_TEST_MARK", mark_.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("TALLIX_TEST_MARK"); }

    bool Marked() const { return ReadBytes(mark_) != "<missing>"; }

    TempDir dir_;
    std::string folder_;
    std::string here_;
    std::string mark_;
};

TEST_F(DrawingModule, TheModuleBesideTheProgramIsLoadedNotTheOneInTheCurrentFolder) {
    const std::string out = folder_ + "/view.png";
    std::vector<std::string> args{TALLIX_CLI_PATH, "render", kPuzzle, out};
    const std::vector<char*> argv = Argv(args);
    const ChildRun run = InChild(
        [&] {
            if (::chdir(here_.c_str()) == 0) {
                ::execve(argv[0], argv.data(), environ);
            }
        },
        folder_ + "/err");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(out).substr(1, 3), "PNG");
    EXPECT_FALSE(Marked());
}

TEST_F(DrawingModule, WithoutProcNothingIsLoadedAndTheErrorSaysWhy) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer cannot start without /proc";
#endif
    const std::string out = folder_ + "/view.png";
    std::vector<std::string> args{TALLIX_CLI_PATH, "render", kPuzzle, out};
    const std::vector<char*> argv = Argv(args);
    const ChildRun run = InChild(
        [&] {
            // A mount namespace of its own, in which /proc is gone.
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::umount2("/proc", MNT_DETACH) != 0 || ::access("/proc/self", F_OK) == 0) {
                ::_exit(77);
            }
            if (::chdir(here_.c_str()) == 0) {
                ::execve(argv[0], argv.data(), environ);
            }
        },
        folder_ + "/err");
    if (run.exitCode == 77) {
        GTEST_SKIP() << "no mount namespace without /proc here (needs root)";
    }
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err,
              "tallix-cli render: cannot load the drawing module: cannot find the folder of "
              "tallix-cli (/proc/self/exe: No such file or directory); it is loaded only from "
              "beside the program or its install's libexec folder\n");
    EXPECT_EQ(ReadBytes(out), "<missing>");
    EXPECT_FALSE(Marked());
}

TEST_F(DrawingModule, AProgramPathTooLongToReadLoadsNothing) {
    // Folders nested until the program's path passes 4096 bytes.
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string level(200, 'd');
    std::size_t length = folder_.size();
    while (length < 4200) {
        ASSERT_EQ(::mkdirat(fd, level.c_str(), 0755), 0);
        const int next = ::openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        ASSERT_GE(fd, 0);
        length += 1 + level.size();
    }
    {
        const std::string program = ReadBytes(TALLIX_CLI_PATH);
        const int file = ::openat(fd, "tallix-cli", O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, program.data(), program.size()),
                  static_cast<ssize_t>(program.size()));
        ::close(file);
    }
    // Open without O_CLOEXEC, so that fexecve can run it (it is started through /proc/self/fd).
    const int program = ::openat(fd, "tallix-cli", O_RDONLY);
    ::close(fd);
    ASSERT_GE(program, 0);
    const std::string out = folder_ + "/view.png";
    std::vector<std::string> args{"tallix-cli", "render", kPuzzle, out};
    const std::vector<char*> argv = Argv(args);
    const ChildRun run = InChild(
        [&] {
            if (::chdir(here_.c_str()) == 0) {
                ::fexecve(program, argv.data(), environ);
            }
        },
        folder_ + "/err");
    ::close(program);
    const int top = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    RemoveTree(top, level.c_str());
    ::close(top);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err,
              "tallix-cli render: cannot load the drawing module: cannot find the folder of "
              "tallix-cli (/proc/self/exe: File name too long); it is loaded only from beside "
              "the program or its install's libexec folder\n");
    EXPECT_EQ(ReadBytes(out), "<missing>");
    EXPECT_FALSE(Marked());
}

}  // namespace
}  // namespace tallix::test
