// tallix-cli arguments built as Qt strings (paths from QTemporaryDir), for the tests that draw.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace tallix::test {

// The arguments as UTF-8 bytes.
inline std::vector<std::string> CliArguments(const QStringList& args) {
    std::vector<std::string> bytes;
    for (const QString& arg : args) {
        bytes.push_back(arg.toStdString());
    }
    return bytes;
}

}  // namespace tallix::test
