#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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

namespace {

// An unknown option as it was typed: "--stars" when given with two dashes, else "-x".
std::string TypedOption(const std::string& name, const Arguments& args) {
    const std::string longForm = "--" + name;
    for (const std::string& arg : args) {
        if (arg == "--") {
            break;
        }
        if (arg == longForm || arg.rfind(longForm + "=", 0) == 0) {
            return longForm;
        }
    }
    return "-" + name;
}

// The parser's reason in the program's own form: lower case, no full stop, and an unknown
// option with its dashes, as the user typed it (Qt names it without them).
std::string UsageReason(const QCommandLineParser& parser, const Arguments& args) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        std::string reason = unknown.size() == 1 ? "unknown option " : "unknown options ";
        for (qsizetype i = 0; i < unknown.size(); ++i) {
            reason += (i > 0 ? ", '" : "'") + TypedOption(Bytes(unknown[i]), args) + "'";
        }
        return reason;
    }
    // "Missing value after '--width'." and "Unexpected value after '--solve'." already name the
    // option as typed.
    std::string reason = Bytes(parser.errorText());
    if (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    }
    return reason;
}

}  // namespace

bool ParseCommand(QCommandLineParser& parser, const std::string& command, const Arguments& args,
                  std::string& reason, bool shortOptions) {
    parser.setSingleDashWordOptionMode(shortOptions
                                           ? QCommandLineParser::ParseAsCompactedShortOptions
                                           : QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    if (!parser.parse(ParserArguments(command, args))) {
        reason = UsageReason(parser, args);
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

// A number of seconds above 0 in decimal, such as "60", "0.5" or "1e308" (no sign, no "inf" or
// "nan", no hexadecimal). A number too large for a double counts as the largest: any time limit
// from kMostSeconds on is no limit. One too small for a double (1e-400) is the smallest above 0,
// so a positive number always gives a limit.
bool ParseSeconds(const std::string& text, double& seconds) {
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return false;
    }
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, seconds);
    if (read.ptr != end) {
        return false;
    }
    if (read.ec == std::errc::result_out_of_range) {
        const std::size_t exponent = text.find_first_of("eE");
        const bool tiny = exponent != std::string::npos && text[exponent + 1] == '-';
        seconds =
            tiny ? std::numeric_limits<double>::denorm_min() : std::numeric_limits<double>::max();
        return true;
    }
    return read.ec == std::errc() && std::isfinite(seconds) && seconds > 0;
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
