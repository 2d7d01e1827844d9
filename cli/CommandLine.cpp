#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tallix::cli {

QStringList ParserArguments(const std::string& command, const Arguments& args) {
    QStringList list{QString::fromLatin1(command)};
    for (const std::string& arg : args) {
        list.append(QString::fromLatin1(arg.data(), static_cast<qsizetype>(arg.size())));
    }
    return list;
}

std::string Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

bool ParseCommand(QCommandLineParser& parser, const std::string& command, const Arguments& args,
                  std::string& reason, bool shortOptions) {
    parser.setSingleDashWordOptionMode(shortOptions
                                           ? QCommandLineParser::ParseAsCompactedShortOptions
                                           : QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    if (!parser.parse(ParserArguments(command, args))) {
        reason = Bytes(parser.errorText());
        return false;
    }
    return true;
}

std::optional<int> ParseOrAnswer(QCommandLineParser& parser, const std::string& command,
                                 const Arguments& args, const char* usage, bool shortOptions) {
    std::string reason;
    if (!ParseCommand(parser, command, args, reason, shortOptions)) {
        return UsageError(command, reason, usage);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    return std::nullopt;
}

std::vector<std::string> PositionalBytes(const QCommandLineParser& parser) {
    std::vector<std::string> names;
    for (const QString& name : parser.positionalArguments()) {
        names.push_back(Bytes(name));
    }
    return names;
}

bool ParseAtLeastOne(const std::string& text, std::size_t most, std::size_t& value) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const std::size_t digits = text.size() - std::min(text.find_first_not_of('0'), text.size());
    if (digits == 0) {
        return false;
    }
    value = digits > 9 ? most : std::min<std::size_t>(std::stoul(text), most);
    return true;
}

bool ReadCountOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                     const std::string& spelling, std::size_t most, std::size_t& value,
                     std::string& reason) {
    if (!parser.isSet(option)) {
        return true;
    }
    const std::string text = Bytes(parser.value(option));
    if (ParseAtLeastOne(text, most, value)) {
        return true;
    }
    reason = spelling + " needs a whole number of at least 1, not '" + text + "'";
    return false;
}

namespace {

// Past this a time limit is no limit.
constexpr double kMostSeconds = 1e7;

// A number of seconds above 0, such as "60" or "0.5".
bool ParseSeconds(const std::string& text, double& seconds) {
    if (text.empty() || text.size() > 16 ||
        text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.') || text == ".") {
        return false;
    }
    seconds = std::strtod(text.c_str(), nullptr);
    return seconds > 0;
}

}  // namespace

bool ReadTimeLimitOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                         std::optional<double>& seconds, std::string& reason) {
    if (!parser.isSet(option)) {
        return true;
    }
    double value = 0;
    const std::string text = Bytes(parser.value(option));
    if (!ParseSeconds(text, value)) {
        reason =
            "--time-limit needs a number of seconds above 0, such as 60 or 0.5, not '" + text + "'";
        return false;
    }
    if (value < kMostSeconds) {
        seconds = value;
    }
    return true;
}

int UsageError(const std::string& command, const std::string& message, const char* usage) {
    std::fprintf(stderr, "tallix-cli %s: %s\n\n%s", command.c_str(), message.c_str(), usage);
    return 2;
}

int Failure(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "tallix-cli %s: %s\n", command.c_str(), message.c_str());
    return 1;
}

}  // namespace tallix::cli
