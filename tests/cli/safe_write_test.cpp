// Every command that writes a file, against the targets that lose or misdirect data when a file
// is written carelessly: a full disk, devices and pipes, links, permissions, names that are not
// UTF-8, the longest legal names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CliFiles.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace tallix::test {
namespace {

const std::string kPuzzle = TALLIX_TEST_DATA "/print/solved-12x12.sum";

// The same output. Qt's PDFs differ from run to run (the creation time, the order of the font
// objects): one is taken as the same when it has the same size and is complete.
::testing::AssertionResult SameOutput(const std::string& actual, const std::string& expected) {
    const auto wholePdf = [](const std::string& bytes) {
        return bytes.rfind("%PDF-", 0) == 0 && bytes.size() > 6 &&
               bytes.compare(bytes.size() - 6, 6, "%%EOF\n") == 0;
    };
    if (actual == expected ||
        (wholePdf(expected) && wholePdf(actual) && actual.size() == expected.size())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                         << " were expected, or other bytes";
}

struct WritingCommand {
    const char* name;
    std::vector<std::string> argsBeforeTarget;
};

std::ostream& operator<<(std::ostream& out, const WritingCommand& command) {
    return out << command.name;
}

class SafeWrite : public ::testing::TestWithParam<WritingCommand> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path();
        // What the command writes to an ordinary new file.
        const std::string reference = folder_ + "/reference";
        ASSERT_EQ(Write(reference).exitCode, 0);
        expected_ = ReadBytes(reference);
        ASSERT_GT(expected_.size(), 100u);
        ::unlink(reference.c_str());
    }

    CliRun Write(const std::string& target,
                 StandardOutput output = StandardOutput::Captured) const {
        std::vector<std::string> args{GetParam().name};
        args.insert(args.end(), GetParam().argsBeforeTarget.begin(),
                    GetParam().argsBeforeTarget.end());
        args.push_back("--");
        args.push_back(target);
        return RunCli(args, output);
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    TempDir dir_;
    std::string folder_;
    std::string expected_;
};

// A folder on a 64 KiB file system, when this process may mount one; unmounted at the end.
class SmallDisk {
  public:
    explicit SmallDisk(const std::string& folder) : folder_(folder) {
        ::mkdir(folder.c_str(), 0755);
        mounted_ = ::getuid() == 0 && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    bool mounted() const { return mounted_; }

    // Fills the disk, then frees `left` bytes again.
    void Fill(std::size_t left) const {
        const std::string filler = folder_ + "/filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'x');
            while (out.write(block.data(), block.size())) {
            }
        }
        struct stat info {};
        ::stat(filler.c_str(), &info);
        const off_t size = info.st_size > static_cast<off_t>(left) ? info.st_size - left : 0;
        ASSERT_EQ(::truncate(filler.c_str(), size), 0);
    }

  private:
    std::string folder_;
    bool mounted_ = false;
};

TEST_P(SafeWrite, AFullDiskIsAnErrorAndKeepsTheOldTarget) {
    const std::string disk = Path("disk");
    const SmallDisk small(disk);
    if (!small.mounted()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root (" << std::strerror(errno) << ")";
    }
    for (const std::size_t left : {std::size_t{4096}, std::size_t{0}}) {
        SCOPED_TRACE(left);
        const std::string target = disk + "/old.out";
        WriteBytes(target, "the old content");
        small.Fill(left);
        const CliRun run = Write(target);
        EXPECT_EQ(run.err.find("XDG_RUNTIME_DIR"), std::string::npos) << run.err;
        // tmpfs hands out whole pages: a small file still fits into the last 4 KiB.
        if (expected_.size() <= left) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(SameOutput(ReadBytes(target), expected_));
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, "tallix-cli " + std::string(GetParam().name) + ": cannot write '" +
                                   target + "': No space left on device\n");
            EXPECT_EQ(ReadBytes(target), "the old content");
        }
        EXPECT_EQ(Entries(disk), (std::vector<std::string>{"filler", "old.out"}));
        ::unlink((disk + "/filler").c_str());
    }
}

TEST_P(SafeWrite, DevicesAreWrittenIntoNeverReplaced) {
    const std::string null = Path("null");
    const bool madeDevice = ::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const std::string device = madeDevice ? null : "/dev/null";
    EXPECT_EQ(Write(device).exitCode, 0);
    struct stat info {};
    ASSERT_EQ(::stat(device.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));

    const CliRun full = Write("/dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.err.find("cannot write '/dev/full': No space left on device"), std::string::npos)
        << full.err;
}

TEST_P(SafeWrite, PipesAndStandardOutputGetTheBytes) {
    const std::string fifo = Path("f.out");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string received;
    std::thread reader([&] { received = ReadBytes(fifo); });
    EXPECT_EQ(Write(fifo).exitCode, 0);
    reader.join();
    EXPECT_TRUE(SameOutput(received, expected_));
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // A link to the process's own standard output (as /dev/stdout is, which a faulty run would
    // replace for the whole system), here an unnamed file.
    const std::string out = Path("out");
    ASSERT_EQ(::symlink("/proc/self/fd/1", out.c_str()), 0);
    const CliRun run = Write(out);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(SameOutput(run.out, expected_));
    EXPECT_EQ(::lstat(out.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_P(SafeWrite, LinksAreWrittenThrough) {
    const std::string file = Path("file.out");
    const std::string link = Path("link.out");
    WriteBytes(file, "old");
    ASSERT_EQ(::symlink("file.out", link.c_str()), 0);
    EXPECT_EQ(Write(link).exitCode, 0);
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_TRUE(SameOutput(ReadBytes(file), expected_));
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"file.out", "link.out"}));
}

TEST_P(SafeWrite, AReplacedFileKeepsItsPermissions) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0664}, mode_t{0640}}) {
        const std::string target = Path("kept.out");
        WriteBytes(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        EXPECT_EQ(Write(target).exitCode, 0);
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_TRUE(SameOutput(ReadBytes(target), expected_));
    }
}

TEST_P(SafeWrite, NamesAreWrittenByteForByte) {
    for (const std::string& name :
         {std::string("caf\xe9\xff.out"), std::string("-dash.out"), std::string("sp ace\t.out")}) {
        const CliRun run = Write(Path(name));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(SameOutput(ReadBytes(Path(name)), expected_));
    }
    EXPECT_EQ(Entries(folder_).size(), 3u);
    for (const std::string& name : Entries(folder_)) {
        ::unlink(Path(name).c_str());  // removed here, whatever their encoding
    }
}

TEST_P(SafeWrite, EveryLegalNameLengthWorks) {
    for (const std::size_t length : {244, 250, 255}) {
        const std::string name(length, 'n');
        const CliRun run = Write(Path(name));
        EXPECT_EQ(run.exitCode, 0) << length << ": " << run.err;
        EXPECT_TRUE(SameOutput(ReadBytes(Path(name)), expected_)) << length;
        ::unlink(Path(name).c_str());
    }
    const CliRun tooLong = Write(Path(std::string(256, 'n')));
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.err.find("File name too long"), std::string::npos) << tooLong.err;
    EXPECT_TRUE(Entries(folder_).empty());
}

TEST_P(SafeWrite, UnwritablePlacesAreNamedAndLeaveNothing) {
    for (const std::string& target : {Path("no/such/folder/x.out"), folder_, Path("x.out/")}) {
        const CliRun run = Write(target);
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_EQ(run.err.rfind("tallix-cli " + std::string(GetParam().name) + ": cannot write '" +
                                    target + "': ",
                                0),
                  0u)
            << run.err;
    }
    EXPECT_TRUE(Entries(folder_).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWritingCommand, SafeWrite,
                         ::testing::Values(WritingCommand{"new", {}},
                                           WritingCommand{"export", {kPuzzle}},
                                           WritingCommand{"render", {"--solve", kPuzzle}},
                                           WritingCommand{"print", {kPuzzle}},
                                           WritingCommand{"convert", {"--to", "pzprv3", kPuzzle}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs a program found on PATH with its output thrown away; its exit status, or 128 + the
// signal that ended it, -1 when it could not be started.
int RunQuietly(const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int result = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// A kill -9 at the one moment a write over an existing file has a second name (the finished file
// linked in as .tallix-PID-N, not yet renamed over the target) leaves the old target whole and
// that name behind; the next write into the folder removes it, and nothing else: not the names
// of running processes, of other users, of other forms, links and folders, nor a file that a
// writer still holds.
TEST(SafeWriteLeftovers, AKillBeforeTheRenameLeavesANameTheNextWriteRemoves) {
    if (RunQuietly({"strace", "-V"}) != 0) {
        GTEST_SKIP() << "strace is not installed";
    }
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path();
    const std::string target = folder + "/old.sum";
    WriteBytes(target, "the old content");
    const int killed = RunQuietly({"strace", "-f", "-qq", "-o", "/dev/null", "-e",
                                   "inject=rename,renameat,renameat2:signal=SIGKILL",
                                   TALLIX_CLI_PATH, "new", target});
    if (killed != 128 + SIGKILL) {
        GTEST_SKIP() << "strace cannot stop the program here (" << killed << ")";
    }
    EXPECT_EQ(ReadBytes(target), "the old content");
    std::vector<std::string> names = Entries(folder);
    ASSERT_EQ(names.size(), 2u);
    const std::string leftover = names[0];
    EXPECT_EQ(names[1], "old.sum");
    ASSERT_EQ(leftover.rfind(".tallix-", 0), 0u) << leftover;
    const std::string dead = leftover.substr(8, leftover.rfind('-') - 8);
    ASSERT_EQ(leftover, ".tallix-" + dead + "-1");
    // What must stay: every other name, and the names of files that are not leftovers.
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> kept = {
        ".tallix-" + alive + "-1",
        ".tallix-1-1",
        ".tallix-" + dead + "-1.bak",
        ".tallix-" + dead + "-x",
        ".tallix-" + dead,
        ".tallix-0" + dead + "-1",
        "tallix-" + dead + "-1",
        ".tallix-" + dead + "-2",
        ".tallix-" + dead + "-3",
        ".tallix-" + dead + "-4",
        ".tallix-" + dead + "-5",
    };
    for (const std::string& name : kept) {
        WriteBytes(folder + "/" + name, "keep");
    }
    ::unlink((folder + "/.tallix-" + dead + "-2").c_str());
    ASSERT_EQ(::symlink("old.sum", (folder + "/.tallix-" + dead + "-2").c_str()), 0);
    ::unlink((folder + "/.tallix-" + dead + "-3").c_str());
    ASSERT_EQ(::mkdir((folder + "/.tallix-" + dead + "-3").c_str(), 0755), 0);
    // Held by a writer (as one in another process id namespace would hold it).
    const int held = ::open((folder + "/.tallix-" + dead + "-4").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((folder + "/.tallix-" + dead + "-5").c_str(), 12345, 12345), 0);
    } else {
        ::unlink((folder + "/.tallix-" + dead + "-5").c_str());
    }

    const CliRun again = RunCli({"new", folder + "/new.sum"});
    ::close(held);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    names = Entries(folder);
    EXPECT_EQ(std::count(names.begin(), names.end(), leftover), 0) << leftover;
    for (const std::string& name : kept) {
        if (root || name != ".tallix-" + dead + "-5") {
            EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
        }
    }
    EXPECT_EQ(ReadBytes(target), "the old content");
    EXPECT_EQ(ReadBytes(folder + "/.tallix-" + dead + "-2"), "the old content");
    EXPECT_NE(ReadBytes(folder + "/new.sum"), "<missing>");
    for (const std::string& name : Entries(folder)) {
        struct stat info {};
        if (::lstat((folder + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            ::rmdir((folder + "/" + name).c_str());
        }
    }
}

// solve, check and convert to '-' write to standard output: lost results are an error too.
TEST(SolveOutput, AnUnwritableStandardOutputIsAnError) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"solve", kPuzzle}, {"check", kPuzzle}, {"convert", kPuzzle, "-"}}) {
        for (const StandardOutput output : {StandardOutput::Closed, StandardOutput::DevFull}) {
            const CliRun run = RunCli(args, output);
            EXPECT_EQ(run.exitCode, 1) << args[0];
            EXPECT_NE(run.err.find("cannot write 'standard output': "), std::string::npos)
                << run.err;
        }
    }
}

}  // namespace
}  // namespace tallix::test
