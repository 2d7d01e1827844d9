/*
 * Runs a program through posix_spawn with its arguments passed unchanged. Standard output goes to
 * a temporary file, is closed, or goes to /dev/full as asked, and standard error always goes to a
 * temporary file. The call waits for the child and then reads both files back into a CliRun.
 * RunCli runs TALLIX_CLI_PATH with this process's environment. RunWithoutDisplay passes a copy of
 * that environment without the display variables.
 */
#include "support/CliRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace tallix::test {

namespace {

// The child wrote through a duplicate of this descriptor and moved the shared offset to the end,
// so the read must start from offset 0.
std::string Slurp(int fd) {
    std::string bytes;
    ::lseek(fd, 0, SEEK_SET);
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, StandardOutput output) {
    return RunProgram(TALLIX_CLI_PATH, args, output, environ);
}

CliRun RunWithoutDisplay(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> environment;
    // Keeps pointers into environ rather than copies; they must stay valid until the spawn
    // returns.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        const bool display = variable.rfind("DISPLAY=", 0) == 0 ||
                             variable.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                             variable.rfind("QT_QPA_PLATFORM=", 0) == 0;
        if (!display)
            environment.push_back(*entry);
    }
    // posix_spawn needs the environment list to end with a null pointer.
    environment.push_back(nullptr);
    return RunProgram(program, args, StandardOutput::Captured, environment.data());
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  StandardOutput output, char* const* environment) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        // The pointers point into all, which must outlive the spawn below.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (output) {
        case StandardOutput::Captured:
            posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
            break;
        case StandardOutput::Closed:
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
        case StandardOutput::DevFull:
            // Every write to /dev/full fails, so the program's handling of a failing standard
            // output is exercised.
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
    }
    posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
    CliRun run;
    pid_t pid = 0;
    // When the spawn fails, exitCode stays -1 and both outputs read back empty.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child ended by a signal also reports -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Slurp(fileno(out));
    run.err = Slurp(fileno(err));
    std::fclose(out);
    std::fclose(err);
    return run;
}

}  // namespace tallix::test
