// Running tallix-cli with arguments passed byte for byte (QProcess would convert them to UTF-8).
#pragma once

#include <string>
#include <vector>

namespace tallix::test {

struct CliRun {
    int exitCode = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

enum class StandardOutput { Captured, Closed, DevFull };

CliRun RunCli(const std::vector<std::string>& args,
              StandardOutput output = StandardOutput::Captured);

// Runs any program with the given environment (a null-terminated list).
CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  StandardOutput output, char* const* environment);

// Runs a program as on a machine without a display: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
// are left out of its environment.
CliRun RunWithoutDisplay(const std::string& program, const std::vector<std::string>& args);

}  // namespace tallix::test
