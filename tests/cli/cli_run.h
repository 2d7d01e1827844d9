// Running tallix-cli with arguments passed byte for byte (QProcess would convert them to UTF-8).
#pragma once

#include <string>
#include <vector>

namespace tallix::clitest {

struct CliRun {
    int exitCode = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

enum class StandardOutput { kCaptured, kClosed, kDevFull };

CliRun RunCli(const std::vector<std::string>& args,
              StandardOutput output = StandardOutput::kCaptured);

// The bytes of a file, or "<missing>".
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// The names in a folder, hidden ones included, without . and ..
std::vector<std::string> Entries(const std::string& folder);

}  // namespace tallix::clitest
