// A long count of tallix-cli check can be bounded and watched: --time-limit stops it with what it
// proved so far, SIGINT and SIGTERM print every file's line before the process ends with 130 or
// 143, and a terminal on standard error shows the count's progress on one line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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

using Clock = std::chrono::steady_clock;

// A 25 x 34 board of 2 x 2 blocks whose clues are all 10: eight fillings a block, 8^88 in all,
// so a count up to a billion runs for hours.
std::string OpenBoard() {
    const int width = 25;
    const int height = 34;
    std::string text = std::to_string(height) + " " + std::to_string(width) + "\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::string cell = "-";
            if (x % 3 != 0 && y % 3 != 0) {
                cell = "0";
            } else if (x % 3 == 0 && y % 3 != 0 && (x + 1) % 3 != 0 && x + 1 < width) {
                cell = ",10";
            } else if (y % 3 == 0 && x % 3 != 0 && y + 1 < height) {
                cell = "10,";
            }
            text += (x > 0 ? " " : "") + cell;
        }
        text += "\n";
    }
    return text;
}

std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// A tallix-cli that runs while the test goes on, standard output and error to files (or
// standard error to a descriptor given).
class Running {
  public:
    Running(const std::vector<std::string>& args, int errorFd = -1) {
        std::vector<std::string> all{TALLIX_CLI_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        out_ = std::tmpfile();
        err_ = std::tmpfile();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fileno(out_), 1);
        posix_spawn_file_actions_adddup2(&actions, errorFd >= 0 ? errorFd : fileno(err_), 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Running() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        std::fclose(out_);
        std::fclose(err_);
    }
    pid_t pid() const { return pid_; }
    // Waits for the end: the exit status, -1 when it did not exit normally.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Out() const { return Slurp(out_); }
    std::string Err() const { return Slurp(err_); }

  private:
    static std::string Slurp(FILE* file) {
        std::string bytes;
        const int fd = fileno(file);
        ::lseek(fd, 0, SEEK_SET);
        char chunk[4096];
        for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
        return bytes;
    }
    pid_t pid_ = -1;
    FILE* out_;
    FILE* err_;
};

class CheckInterrupt : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        open_ = Path("open.txt");
        WriteBytes(open_, OpenBoard());
        small_ = Path("small.txt");
        WriteBytes(small_, "5 5\n- 3, 4, - -\n,3 0 0 - -\n,4 0 0 - -\n- - - - -\n- - - - -\n");
    }
    std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
    TempDir dir_;
    std::string open_;
    std::string small_;
};

TEST_F(CheckInterrupt, ATimeLimitEndsTheCountWithWhatItProved) {
    const auto start = Clock::now();
    const CliRun run =
        RunCli({"check", "--limit", "1000000000", "--time-limit", "1.5", open_, small_});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LT(seconds, 10.0);
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_NE(lines[0].find("\"complete\":false,\"wellFormed\":true,\"solution\":["),
              std::string::npos)
        << lines[0].substr(0, 200);
    // Several solutions were proven before the limit: the first two are shown.
    EXPECT_NE(lines[0].find("\"second\":["), std::string::npos);
    EXPECT_EQ(lines[0].find("\"solutions\":0,"), std::string::npos);
    EXPECT_EQ(lines[0].find("\"solutions\":1,"), std::string::npos);
    // A count that ends within the limit is complete as ever.
    EXPECT_NE(lines[1].find("\"solutions\":1,\"complete\":true,"), std::string::npos) << lines[1];
    // Without a terminal on standard error nothing but the lines is written.
    EXPECT_EQ(run.err, "");
}

TEST_F(CheckInterrupt, ASignalPrintsEveryFilesLineAndTellsItWasInterrupted) {
    const struct {
        int signal;
        int status;
        const char* name;
        const char* jobs;
    } cases[] = {
        {SIGINT, 130, "SIGINT", "1"},
        {SIGTERM, 143, "SIGTERM", "1"},
        {SIGINT, 130, "SIGINT", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " -j " + c.jobs);
        Running check(
            {"check", "-j", c.jobs, "--limit", "1000000000", small_, open_, small_, Path("none")});
        ASSERT_GT(check.pid(), 0);
        // Until the first line is out (as soon as it is ready, also with -j 1), and the open
        // board has been counting for a while.
        const auto start = Clock::now();
        while (check.Out().empty() && Clock::now() - start < std::chrono::seconds(20)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(check.pid(), c.signal);
        EXPECT_EQ(check.Wait(), c.status);
        const std::vector<std::string> lines = OutputLines(check.Out());
        ASSERT_EQ(lines.size(), 4u) << check.Out();
        EXPECT_EQ(
            lines[0].rfind("{\"file\":\"" + small_ + "\",\"solutions\":1,\"complete\":true,", 0),
            0u)
            << lines[0];
        EXPECT_EQ(lines[1].rfind("{\"file\":\"" + open_ + "\",\"solutions\":", 0), 0u);
        EXPECT_NE(lines[1].find("\"complete\":false,"), std::string::npos) << lines[1];
        // The last puzzle was counted with -j 3, not yet begun with -j 1.
        EXPECT_EQ(lines[2].rfind("{\"file\":\"" + small_ + "\",\"solutions\":", 0), 0u);
        if (std::string(c.jobs) == "1") {
            EXPECT_NE(lines[2].find("\"solutions\":0,\"complete\":false,"), std::string::npos)
                << lines[2];
        }
        EXPECT_NE(lines[3].find("\"verdict\":\"unreadable\""), std::string::npos) << lines[3];
        EXPECT_EQ(check.Err(), "tallix-cli check: interrupted by " + std::string(c.name) +
                                   ": the counts not finished show \"complete\":false\n");
    }
}

// On a terminal a long count shows a counter that is redrawn in place and cleared at the end.
TEST_F(CheckInterrupt, ATerminalShowsTheProgressOfALongCount) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        GTEST_SKIP() << "no pseudo-terminal here";
    }
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    Running check({"check", "--limit", "1000000000", "--time-limit", "2.5", open_}, terminal);
    ::close(terminal);
    std::string shown;
    char chunk[4096];
    for (ssize_t got; (got = ::read(master, chunk, sizeof chunk)) > 0;) {
        shown.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(master);
    EXPECT_EQ(check.Wait(), 0);
    const std::string counter = "\rtallix-cli check: counting '" + open_ + "': ";
    const std::size_t first = shown.find(counter);
    ASSERT_NE(first, std::string::npos) << shown;
    EXPECT_NE(shown.find(counter, first + 1), std::string::npos) << "drawn only once: " << shown;
    EXPECT_NE(shown.find(" nodes, 1 s"), std::string::npos) << shown;
    // Nothing before the first second, and the line is blank again at the end.
    EXPECT_EQ(shown.find(" nodes, 0 s"), std::string::npos) << shown;
    const std::size_t lastDrawn = shown.rfind(counter);
    const std::size_t lineEnd = shown.find(" s", lastDrawn) + 2;
    EXPECT_EQ(shown.substr(lineEnd), "\r" + std::string(lineEnd - lastDrawn - 1, ' ') + "\r")
        << shown.substr(lastDrawn);
    EXPECT_NE(check.Out().find("\"complete\":false"), std::string::npos);
}

// The first line of /proc/PID/syscall: the number of the system call the process is blocked in.
long BlockedIn(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    file >> number;
    return number;
}

// The handlers are in place before check reads its arguments: a signal that comes while it still
// answers them (held up here writing its usage to a full pipe) is caught and told by the exit
// status, where it used to end the process with nothing more written.
TEST_F(CheckInterrupt, ASignalWhileTheArgumentsAreReadIsCaught) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::fcntl(fds[1], F_SETPIPE_SZ, 4096);
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    const std::string filler(4096, '.');
    while (::write(fds[1], filler.data(), filler.size()) > 0) {
    }
    ::fcntl(fds[1], F_SETFL, 0);  // the flag belongs to the pipe, which the child shares
    Running check({"check", "--bogus", small_}, fds[1]);
    ::close(fds[1]);
    ASSERT_GT(check.pid(), 0);
    const auto start = Clock::now();
    while (BlockedIn(check.pid()) != SYS_write && Clock::now() - start < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(BlockedIn(check.pid()), SYS_write);
    ::kill(check.pid(), SIGINT);
    std::string err;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) {
        err.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fds[0]);
    EXPECT_EQ(check.Wait(), 130);
    EXPECT_NE(err.find("tallix-cli check: unknown option '--bogus'\n\nusage:"), std::string::npos);
}

TEST_F(CheckInterrupt, ABadTimeLimitIsBadUsage) {
    for (const char* seconds : {"0", "-1", "abc", "1.2.3", "", "."}) {
        const CliRun run = RunCli({"check", "--time-limit", seconds, small_});
        EXPECT_EQ(run.exitCode, 2) << seconds;
        EXPECT_EQ(run.err.rfind("tallix-cli check: --time-limit needs a number of seconds above "
                                "0, such as 60 or 0.5, not '" +
                                    std::string(seconds) + "'",
                                0),
                  0u)
            << run.err;
    }
}

}  // namespace
}  // namespace tallix::test
