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

enum class StandardOutput { kCaptured, kClosed, kDevFull };

CliRun RunCli(const std::vector<std::string>& args,
              StandardOutput output = StandardOutput::kCaptured);

}  // namespace tallix::test
